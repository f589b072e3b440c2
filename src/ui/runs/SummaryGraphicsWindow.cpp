/*
 * Shows a summary graph of two chosen fields as a scatter plot or a line graph, with menus to
 * save, preview, print and copy it. Two picture widgets share the same place and isScatter_ says
 * which one counts; saving, printing and copying work on that one. ShowScreen stores the fields
 * and the type and must come before any drawing, since DrawSummaryGraph does nothing until then.
 * That method asks the core for a drawing, hands it to the current picture and sets the caption.
 * Exit is the one way out: it takes the window off the window list and has the owner unload it.
 */
#include "runs/SummaryGraphicsWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "Session.h"
#include "app/ChildWindows.h"
#include "app/MainWindow.h"
#include "app/WindowsMenu.h"
#include "files/FileIo.h"
#include "network/ChildWindowArrangement.h"
#include "platform/ProgramPrinter.h"
#include "platform/QtServices.h"
#include "runs/SummaryGraph.h"
#include "runs/SummaryGraphPicture.h"
#include "runs/SummaryWindows.h"
#include "screens/DataEntryView.h"
#include "services/ColorListEditor.h"
#include "services/PictureCopy.h"
#include "services/ServiceWindows.h"
#include "text/RecordText.h"

namespace korva {

namespace {

// These sizes are in twips and go through Px before they reach a widget.
constexpr int kMinFormWidth = 1500;
constexpr int kMinFormHeight = 1000;
constexpr int kButtonHeight = 375;
constexpr int kButtonWidth = 1335;
constexpr const char* kFormName = "frmSummaryGraphics";

int Px(int twips) { return DataEntryView::Px(twips); }

}  // namespace

// Shows a still copy of the picture, taken as a pixmap here, so later changes to the graph do not
// reach an open preview. Closing the dialog also deletes it.
SummaryPrintPreview::SummaryPrintPreview(QWidget* parent, const SummaryGraphPicture& picture)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmPrintSum");
    setWindowTitle("Summary Graph Print Preview");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* menus = new QMenuBar(this);
    QMenu* file = menus->addMenu("&File");
    QAction* exit = file->addAction("E&xit");
    exit->setObjectName("mnuExit");
    connect(exit, &QAction::triggered, this, &QDialog::close);
    layout->setMenuBar(menus);
    picBox_ = new QLabel(this);
    picBox_->setObjectName("picBox");
    picBox_->setPixmap(QPixmap::fromImage(picture.Image()));
    picBox_->setFixedSize(picture.size());
    layout->addWidget(picBox_, 0, Qt::AlignLeft | Qt::AlignTop);
    // A fixed dialog just large enough for its menu bar and the picture: the window's frame,
    // title bar and borders are the window system's, outside this size.
    setFixedSize(picture.width(), menus->sizeHint().height() + picture.height());
    if (QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

SummaryGraphicsWindow::SummaryGraphicsWindow(MainWindow& main, SummaryWindows& owner)
    : main_(main), owner_(owner), session_(main.session()) {
    setObjectName(kFormName);
    page_ = PageUnderMenuBar(this);
    picScatter_ = new SummaryGraphPicture(page_);
    picScatter_->setObjectName("picScatter");
    picLine_ = new SummaryGraphPicture(page_);
    picLine_->setObjectName("picLine");
    for (SummaryGraphPicture* picture : {picScatter_, picLine_}) {
        picture->hide();
        connect(picture, &SummaryGraphPicture::doubleClicked, this, &SummaryGraphicsWindow::EditColors);
    }
    struct ButtonSpec {
        const char* name;
        const char* caption;
    };
    const ButtonSpec buttons[] = {{"cmdSel", "&Selections"}, {"cmdAlt", "&Line Graph"}, {"cmdCancel", "&Cancel"},
                                  {"cmdHelp", "&Help"}};
    // Each button starts one width and one gap after the last: 120, 1575, 3030 and 4485 twips. The
    // top of 0 is provisional, as resizeEvent moves the row to the bottom edge.
    int left = 120;
    for (const ButtonSpec& b : buttons) {
        auto* button = new QPushButton(b.caption, page_);
        button->setObjectName(b.name);
        button->setGeometry(Px(left), 0, Px(kButtonWidth), Px(kButtonHeight));
        left += kButtonWidth + 120;
    }
    connect(Button("cmdSel"), &QPushButton::clicked, this, [this] { Selections(); });
    connect(Button("cmdAlt"), &QPushButton::clicked, this, [this] { SwitchType(); });
    connect(Button("cmdCancel"), &QPushButton::clicked, this, [this] { Exit(); });
    connect(Button("cmdHelp"), &QPushButton::clicked, this, [this] { session_.help().ShowTopic("html\\korv28j7.htm"); });
    BuildMenus();
    SetCaption("Summary Graphics [ Scatter Plot ]");

    // The load.
    sub_ = AddTopLevelChild(main_.area(), this, this, QSize(Px(kMinFormWidth), Px(kMinFormHeight)));
    // Stays hidden until ShowScreen has fields to draw.
    sub_->hide();
    // The same number 5 goes to the Windows menu, to its refresh and to RemoveData in Exit; all
    // four have to agree.
    session_.windows.AddData(5);
    main_.FindFormToBuildItems();
}

SummaryGraphicsWindow::~SummaryGraphicsWindow() {
    // The preview's parent is the main window, so it would outlive this window if it were not
    // closed here.
    if (preview_) preview_->close();
}

QAction* SummaryGraphicsWindow::Action(const QString& name) const { return findChild<QAction*>(name); }
QPushButton* SummaryGraphicsWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }
QString SummaryGraphicsWindow::Caption() const { return windowTitle(); }

void SummaryGraphicsWindow::BuildMenus() {
    // The bar is looked up by its object name, so it must exist before this runs; the constructor
    // therefore calls PageUnderMenuBar first.
    auto* menus = findChild<QMenuBar*>("menus");
    const MenuItems add(this);
    QMenu* file = AddNamedMenu(menus, "&File", "mnuFile");
    add(file, "mnuSaveAs", "Save &As ...", [this] { SaveAs(); });
    add(file, "mnuPrintPreview", "Print Pre&view ...", [this] { PrintPreview(); });
    add(file, "mnuPrint", "&Print", [this] { Print(); });
    file->addSeparator();
    add(file, "mnuExit", "E&xit", [this] { Exit(); });
    QMenu* edit = AddNamedMenu(menus, "&Edit", "mnuEdit");
    add(edit, "mnuCopyToClipboard", "&Copy To Clipboard", [this] { CopyToClipboard(); });
    windows_ = AddWindowsMenu(menus, main_, this, Arrangement::TileHorizontal, 5);
    AddHelpItem(menus, "mnuHelp", this, session_, "html\\korv28j7.htm");
}

void SummaryGraphicsWindow::RefreshWindowsMenu() { RefreshWindowListItems(windows_, session_.windows, 5); }

void SummaryGraphicsWindow::SetCaption(const QString& caption) {
    setWindowTitle(caption);
    // The constructor sets the first caption before the subwindow has been made, hence the test.
    if (sub_) sub_->setWindowTitle(caption);
}

SummaryGraphPicture* SummaryGraphicsWindow::CurrentPicture() const { return isScatter_ ? picScatter_ : picLine_; }

// Entry point for a new choice of fields. The shownOnce_ flag has to be set before the drawing
// call, which returns at once while it is false.
void SummaryGraphicsWindow::ShowScreen(int xField, int yField, bool scatter) {
    xField_ = xField;
    yField_ = yField;
    isScatter_ = scatter;
    if (shownOnce_) clear();
    shownOnce_ = true;
    ShowWindow();
    DrawSummaryGraph(true);
    Button("cmdAlt")->setText(isScatter_ ? "&Line Graph" : "Sca&tter Graph");
}

void SummaryGraphicsWindow::RedrawMe() {
    clear();
    DrawSummaryGraph(true);
}

// Empties both pictures, not only the visible one, so that a later switch of type cannot bring up
// a graph of earlier fields.
void SummaryGraphicsWindow::clear() {
    picScatter_->Clear();
    picLine_->Clear();
}

void SummaryGraphicsWindow::NoData() {
    SetCaption(kNoDataCaption);
    clear();
}

// Redraws the current type from the summary rows and leaves everything as it is when there are
// none. With report false the message boxes are held back, but the caption still changes.
void SummaryGraphicsWindow::DrawSummaryGraph(bool report) {
    if (!shownOnce_ || session_.runs.summary.SummaryRowCount() == 0) return;
    // The qualifier is needed: inside the class the plain name finds the member function, which
    // hides the free one.
    const SummaryGraphDrawing drawing = korva::DrawSummaryGraph(session_.runs.summary, xField_, yField_, isScatter_);
    if (drawing.outcome == GraphOutcome::NoPoints) {
        if (report)
            session_.messages().Show(kApplicationTitle, "Cannot draw a summary graph", MessageIcon::None, MessageButtons::Ok);
        SetCaption(kNoDataCaption);
        return;
    }
    SummaryGraphPicture* shown = CurrentPicture();
    SummaryGraphPicture* other = isScatter_ ? picLine_ : picScatter_;
    other->hide();
    shown->show();
    // Each type remembers the file it was last saved to, so the caption gets the name that belongs
    // to the graph on view.
    SetCaption(ToQ(SummaryGraphCaption(isScatter_, isScatter_ ? scatterFile_ : lineFile_)));
    shown->SetDrawing(drawing, ToQColor(session_.colors.Color(kColorForeground)));
    // The warning comes after the drawing is handed over, because a graph that failed to scale is
    // still shown with whatever parts it has.
    if (drawing.outcome == GraphOutcome::ScaleFailed && report)
        session_.messages().Warn("Graphing Error", "Unable to scale graph.");
}

void SummaryGraphicsWindow::SwitchType() {
    // Set before the flip, so the test reads the old type: leaving the scatter plot, the button
    // must offer the way back to it.
    Button("cmdAlt")->setText(isScatter_ ? "&Scatter Graph" : "&Line Graph");
    isScatter_ = !isScatter_;
    RedrawMe();
}

void SummaryGraphicsWindow::Selections() { owner_.ShowSelections(isScatter_); }

void SummaryGraphicsWindow::ShowWindow() {
    sub_->showMaximized();
    sub_->show();
    main_.area()->setActiveSubWindow(sub_);
}

void SummaryGraphicsWindow::HideWindow() {
    if (sub_) sub_->hide();
}

void SummaryGraphicsWindow::Exit() {
    // Guards against a second run while the unloading is under way. The same flag lets the
    // subwindow's close event through in eventFilter.
    if (exiting_) return;
    exiting_ = true;
    session_.windows.RemoveData(5);
    main_.FindFormToBuildItems();
    owner_.UnloadSelections();
    // Comes last because it unloads this window; nothing of the object may be used after it.
    owner_.UnloadGraphics();
}

void SummaryGraphicsWindow::SaveAs() {
    FileDialogRequest request = FileDialogRequest::ForBitmapSave("Save As");
    request.folder = session_.project.ProjectDir;
    const std::string path = session_.files().SaveFile(request);
    // A blank path ends the command with no message.
    if (Trim(path).empty()) return;
    if (FileExistsNoCase(path)) {
        const MessageAnswer answer =
            session_.messages().Show("Save As...", "The file " + path + " already exists. Do you want to replace it?",
                                     MessageIcon::Exclamation, MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes) return;
    }
    // The path is remembered and shown only once the bitmap has been written, so a failed save
    // leaves the caption and the earlier name alone.
    if (!SaveImageAsBitmap(CurrentPicture()->Image(), path)) return;
    (isScatter_ ? scatterFile_ : lineFile_) = path;
    SetCaption(Caption() + ToQ(" ( file: " + path + " )"));
}

void SummaryGraphicsWindow::PrintPreview() {
    // Keeps to one preview at a time; the new one takes its image from the picture as it stands
    // now.
    if (preview_) preview_->close();
    preview_ = new SummaryPrintPreview(&main_, *CurrentPicture());
    preview_->show();
}

void SummaryGraphicsWindow::Print() {
    // The picture is printed at its own size from the top left of the printable area; a
    // picture larger than the area is made just small enough to fit it whole.
    SummaryGraphPicture* picture = CurrentPicture();
    ProgramPrinter& printer = main_.services().Printer();
    PrintDialogOptions options = PrintDialogOptions::ForPicture();
    if (!printer.ShowPrintDialog(options)) return;
    QPrinter& device = printer.Device();
    const QRectF area = device.pageRect(QPrinter::DevicePixel);
    // Converts screen pixels to printer dots at equal physical size: 800 pixels at 96 dpi become
    // 800 * 600 / 96 = 5000 dots on a 600 dpi printer.
    QSizeF size(picture->width() * device.logicalDpiX() / static_cast<double>(picture->logicalDpiX()),
                picture->height() * device.logicalDpiY() / static_cast<double>(picture->logicalDpiY()));
    // Shrinks only, and keeps the proportions: 5000 by 3000 dots in an area of 4000 by 6000 become
    // 4000 by 2400.
    if (size.width() > area.width() || size.height() > area.height()) size.scale(area.size(), Qt::KeepAspectRatio);
    QPainter painter;
    // The size is tested first, so a print job is not started for an empty picture.
    if (size.isEmpty() || !painter.begin(&device)) {
        session_.messages().Warn("Printer Error", "Unable to print graph, check printer.");
        return;
    }
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    picture->PaintInto(painter, QRectF(QPointF(0, 0), size));
    // A job can still fail while it is being finished, so the result of end is reported too.
    if (!painter.end()) session_.messages().Warn("Printer Error", "Unable to print graph, check printer.");
}

void SummaryGraphicsWindow::CopyToClipboard() { CopyPictureToClipboard(session_.clipboard(), CurrentPicture()); }

void SummaryGraphicsWindow::EditColors() {
    // A false result leaves the graph on view.
    if (OpenColorEditor(main_.host(), session_, kFormName)) HideWindow();
}

void SummaryGraphicsWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int inner = page_->height();
    // The picture stops 475 twips above the bottom and the buttons start at 425, which leaves 50
    // twips free above and below the 375 of the buttons. The lower limit of 1 keeps the height
    // positive when the window is shorter than that strip.
    const int pictureHeight = std::max(1, inner - Px(kButtonHeight) - Px(100));
    // The hidden picture is resized along with the visible one, so a switch of type finds it at
    // the right size.
    for (SummaryGraphPicture* picture : {picScatter_, picLine_}) picture->setGeometry(0, 0, page_->width(), pictureHeight);
    const int top = inner - Px(kButtonHeight) - Px(50);
    for (const char* name : {"cmdSel", "cmdAlt", "cmdCancel", "cmdHelp"}) {
        QPushButton* button = Button(name);
        button->move(button->x(), top);
    }
}

// Turns the subwindow's close box into Exit. The close is refused and Exit queued, since unloading
// the window in the middle of its own close event would pull it away from under the handler.
// Closes that come from Exit itself, or while the program unloads its forms, pass through
// untouched.
bool SummaryGraphicsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && watched == sub_ && !exiting_ && !session_.project.UnloadingForms) {
        event->ignore();
        QMetaObject::invokeMethod(this, [this] { Exit(); }, Qt::QueuedConnection);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace korva
