// The open and save dialogs as a user meets them: each opens on the filter its request
// chooses; a picture's name typed alone becomes a ".bmp" file under the bitmap filter; a name
// with its own extension, or under "All Files", stands as typed; other saves keep the name as
// typed.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include "platform/QtServices.h"
#include "support/ScratchDir.h"

namespace korva::test {
namespace {

// Types `name` into the dialog that opens, picks the filter at `filter` and presses Save.
std::string SaveThroughTheDialog(const FileDialogRequest& request, const QString& name,
                                 int filter) {
    QTimer::singleShot(0, [name, filter] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialog->selectNameFilter(dialog->nameFilters().at(filter));
        if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit")) edit->setText(name);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QtFileDialogService files;
    return files.SaveFile(request);
}

TEST(SaveDialog, APictureNamedAloneGetsTheBitmapExtension) {
    ScratchDir dir;
    const QString folder = QString::fromStdString(dir.Path().string());
    FileDialogRequest bitmap = FileDialogRequest::ForBitmapSave("Save As");
    bitmap.folder = dir.Path().string();
    EXPECT_EQ(SaveThroughTheDialog(bitmap, "picture", 1), (folder + "/picture.bmp").toStdString());
    EXPECT_EQ(SaveThroughTheDialog(bitmap, "picture.dib", 1),
              (folder + "/picture.dib").toStdString());
    EXPECT_EQ(SaveThroughTheDialog(bitmap, "picture", 0), (folder + "/picture").toStdString());
    FileDialogRequest table = FileDialogRequest::ForFiles("Save As", "Text Files (*.txt)", "*.txt");
    table.folder = dir.Path().string();
    EXPECT_EQ(SaveThroughTheDialog(table, "table", 1), (folder + "/table").toStdString());
}

// The filter the dialog shows when it opens (it is then cancelled).
QString FilterShownOnOpening(const FileDialogRequest& request, bool save) {
    QString shown = "<no dialog>";
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = dialog->selectedNameFilter();
        QMetaObject::invokeMethod(dialog, "reject");
    });
    QtFileDialogService files;
    EXPECT_EQ(save ? files.SaveFile(request) : files.OpenFile(request), "");
    return shown;
}

TEST(SaveDialog, TheOpenAndSaveDialogsShowTheFilterTheRequestChooses) {
    ScratchDir dir;
    // The colour list's filter is named with a blank before it; the dialog shows it without.
    FileDialogRequest colours = FileDialogRequest::ForFiles("Open File", " Color List Files (*.TXT)", "*.TXT");
    colours.folder = dir.Path().string();
    FileDialogRequest table = FileDialogRequest::ForFiles("Export Summary File", "Text Files (*.txt)", "*.txt");
    table.folder = dir.Path().string();
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "open");
        EXPECT_EQ(FilterShownOnOpening(colours, save), "Color List Files (*.TXT)");
        EXPECT_EQ(FilterShownOnOpening(table, save), "Text Files (*.txt)");
    }
    // The filter the dialog gives back is found among the request's, blank or not, so that a
    // save that adds the extension of its filter adds this one.
    colours.addsExtension = true;
    const QString folder = QString::fromStdString(dir.Path().string());
    EXPECT_EQ(SaveThroughTheDialog(colours, "mine", 1), (folder + "/mine.TXT").toStdString());
}

}  // namespace
}  // namespace korva::test
