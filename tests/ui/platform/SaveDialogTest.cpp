// The save dialog as a user fills it in: a picture's name typed alone becomes a ".bmp" file
// under the bitmap filter; a name with its own extension, or under "All Files", stands as
// typed; other saves keep the name as typed.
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

}  // namespace
}  // namespace korva::test
