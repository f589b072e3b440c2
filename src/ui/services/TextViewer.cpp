/*
 * Shows a text file read-only in a child window, with its own menus, find dialog and saved
 * appearance. The model does the file work and reports a result, from which OpenFile sets the text
 * and caption; the menu commands act on the text widget's cursor and palette and store the choices
 * in the settings. The constructor enters the viewer in the window registry, and closing the child
 * window passes through eventFilter to Unload, which takes it out and defers the deletion. The
 * flag unloaded_ keeps that removal from happening twice.
 */
#include "services/TextViewer.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

#include "Session.h"
#include "app/ChildWindows.h"
#include "app/MainWindow.h"
#include "app/WindowsMenu.h"
#include "network/ChildWindowArrangement.h"
#include "platform/ProgramPrinter.h"
#include "platform/QtServices.h"
#include "screens/DataEntryView.h"
#include "services/EditorSettings.h"
#include "services/FindDialog.h"
#include "services/ListingPrint.h"
#include "services/ServiceWindows.h"

namespace korva {

namespace {

// ServiceWindows::Viewer tests the same number to tell whether the viewer is loaded, so the two
// must agree.
constexpr int kViewerWindow = 4;

// Passing the size explicitly keeps zero bytes inside the text, which a plain C string would cut
// off.
std::string Latin1(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Each byte becomes exactly one character, so no file content can fail to decode.
QString FromLatin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The font of the text at the selection, or at the caret.
QFont FontAtCursor(const QPlainTextEdit* edit) {
    // Attributes the character format leaves unset are filled in from the widget's own font.
    return edit->textCursor().charFormat().font().resolve(edit->font());
}

}  // namespace

TextViewer::TextViewer(MainWindow& main, ProgramPrinter& printer)
    : main_(main), session_(main.session()), printer_(printer), model_(main.session()) {
    setObjectName("frmEditor");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menus_ = new QMenuBar(this);
    layout->addWidget(menus_);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName("txtEdit");
    text_->setReadOnly(true);
    // Keyboard selection gives the read-only text a caret, which finding and the font and colour
    // commands work from.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont start("Courier New");
    // If Courier New is absent, the hint asks for another typewriter font, so columns still line
    // up.
    start.setStyleHint(QFont::TypeWriter);
    start.setPointSizeF(9);
    text_->setFont(start);
    QPalette palette = text_->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    // The selection stays visible while the find dialog has the focus.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    text_->setPalette(palette);
    text_->installEventFilter(this);
    layout->addWidget(text_, 1);
    // Needs text_ to exist, since the Copy item is connected to its selection signal.
    BuildMenus();

    sub_ = AddTopLevelChild(main_.area(), this, this);
    SetCaption(kUntitledViewerCaption);

    // The load: the find dialog waits hidden, and the viewer joins the open top-level windows.
    find_ = new FindDialog(session_, text_, this);
    session_.windows.AddData(kViewerWindow);
    main_.FindFormToBuildItems();
}

TextViewer::~TextViewer() {
    // Only for a viewer destroyed without Unload; otherwise the entry is already gone, and a newer
    // viewer may have registered under the same number.
    if (!unloaded_) session_.windows.RemoveData(kViewerWindow);
}

QAction* TextViewer::Action(const QString& name) const { return findChild<QAction*>(name); }

FindDialog* TextViewer::Find() const { return find_; }

void TextViewer::BuildMenus() {
    const MenuItems add(this);
    auto hidden = [](QAction* a) {
        a->setVisible(false);
        a->setEnabled(false);
    };
    QMenu* file = AddNamedMenu(menus_, "&File", "mnuFile");
    hidden(add(file, "mnuFileItem0", "&New", [] {}));
    add(file, "mnuFileItem1", "&Open...", [this] { OpenCommand(); });
    add(file, "mnuFileItem2", "Save &As...", [this] { SaveAs(); });
    add(file, "mnuFileItem3", "Save &Selected As...", [this] { SaveSelectedAs(); });
    file->addSeparator()->setObjectName("mnuFileItem4");
    add(file, "mnuFileItem5", "&Print...", [this] { Print(); });
    QAction* array = file->addSeparator();
    array->setObjectName("mnuFileArray0");
    array->setVisible(false);
    file->addSeparator()->setObjectName("mnuMinus");
    add(file, "mnuExit", "E&xit", [this] { Exit(); });

    QMenu* edit = AddNamedMenu(menus_, "&Edit", "mnuEdit");
    hidden(add(edit, "mnuEditItem0", "Cu&t", [] {}));
    QAction* copy = add(edit, "mnuEditItem1", "C&opy", [this] { Copy(); });
    copy->setShortcut(QKeySequence("Ctrl+C"));
    // Ctrl+C works only while the focus is in the viewer or one of its children. The context is
    // tested against the widget that owns the action, hence the addAction on the viewer below.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    copy->setEnabled(false);
    hidden(add(edit, "mnuEditItem2", "&Paste", [] {}));
    edit->addSeparator()->setObjectName("mnuEditItem3");
    add(edit, "mnuEditItem4", "&Find...", [this] { ShowFind(); });
    hidden(add(edit, "mnuEditItem6", "Select &All", [] {}));
    addAction(copy);
    // Copy is offered exactly while text is selected.
    connect(text_, &QPlainTextEdit::copyAvailable, copy, &QAction::setEnabled);
    connect(edit, &QMenu::aboutToShow, this, [this, copy] { copy->setEnabled(text_->textCursor().hasSelection()); });

    QMenu* settings = AddNamedMenu(menus_, "&Settings", "mnuSettings");
    QMenu* colors = settings->addMenu("&Colors");
    colors->menuAction()->setObjectName("mnuSettingsItem0");
    add(colors, "mnuColorsItem0", "&Background", [this] { PickBackground(); });
    add(colors, "mnuColorsItem1", "&Foreground", [this] { PickForeground(); });
    add(settings, "mnuSettingsItem1", "&Font", [this] { PickFont(); });

    windows_ = AddNamedMenu(menus_, "&Windows", "mnuWindows");
    add(windows_, "mnuCascade", "&Cascade", [this] { ArrangeChildWindows(main_.area(), Arrangement::Cascade); });
    add(windows_, "mnuTileHorizontal", "Tile &Horizontal",
        [this] { ArrangeChildWindows(main_.area(), Arrangement::TileHorizontal); });
    add(windows_, "mnuTileVertical", "Tile &Vertical",
        [this] { ArrangeChildWindows(main_.area(), Arrangement::TileVertical); });
    AddWindowListItems(windows_, main_);
    // The open windows change while the viewer lives, so the list is refreshed each time the menu
    // opens.
    connect(windows_, &QMenu::aboutToShow, this, &TextViewer::RefreshWindowsMenu);

    AddHelpItem(menus_, "mnuAbout", this, session_, "html\\korv544y.htm");
}

void TextViewer::RefreshWindowsMenu() { RefreshWindowListItems(windows_, session_.windows, kViewerWindow); }

void TextViewer::SetCaption(const std::string& caption) {
    setWindowTitle(ToQ(caption));
    if (sub_) sub_->setWindowTitle(ToQ(caption));
}

void TextViewer::ShowWindow() {
    QMdiArea* area = main_.area();
    // Only the first showing maximises; later ones keep the size and state the user has given the
    // window.
    if (!shownOnce_) {
        shownOnce_ = true;
        sub_->showMaximized();
    } else {
        sub_->show();
    }
    if (area->activeSubWindow() != sub_) area->setActiveSubWindow(sub_);
}

void TextViewer::Focus() { text_->setFocus(); }

// Reads the settings afresh, so each file opens with the last saved font and colours over the
// whole text.
void TextViewer::ApplySettings() {
    const EditorSettings e = EditorSettings::Load(session_.settings());
    text_->setFont(ToQFont(e.font));
    QPalette palette = text_->palette();
    palette.setColor(QPalette::Base, ToQColor(e.backColor));
    palette.setColor(QPalette::Text, ToQColor(e.textColor));
    text_->setPalette(palette);
}

void TextViewer::OpenFile(const std::string& path) {
    std::string text;
    // An empty haveRuns counts as having runs, so the file is still read.
    switch (model_.OpenFile(path, !haveRuns || haveRuns(), &text)) {
        case TextViewerModel::OpenResult::Read:
            text_->setPlainText(FromLatin1(text));
            ApplySettings();
            text_->moveCursor(QTextCursor::Start);
            SetCaption(model_.Caption());
            break;
        case TextViewerModel::OpenResult::NoRuns:
            text_->clear();
            SetCaption(model_.Caption());
            break;
        // When the file is missing or unreadable, the text and caption shown before stay in place.
        case TextViewerModel::OpenResult::Missing:
        case TextViewerModel::OpenResult::Unreadable:
            break;
    }
}

void TextViewer::Emptied() {
    model_.Emptied();
    text_->clear();
    SetCaption(model_.Caption());
}

std::string TextViewer::SelectedText() const {
    QString selected = text_->textCursor().selectedText();
    // Qt separates the lines of a selection with U+2029, which Latin-1 cannot hold, so it must be
    // replaced before the conversion: two lines "ab" and "cd" give "ab\ncd".
    selected.replace(QChar::ParagraphSeparator, QChar('\n'));
    return Latin1(selected);
}

void TextViewer::OpenCommand() {
    const std::string path = model_.ChooseFileToOpen();
    if (!path.empty()) OpenFile(path);
}

void TextViewer::SaveAs() { model_.SaveAs(); }

void TextViewer::SaveSelectedAs() { model_.SaveSelectedAs(SelectedText()); }

void TextViewer::Copy() {
    const std::string selected = SelectedText();
    // With nothing selected the model is not called, so the clipboard keeps its contents.
    if (!selected.empty()) model_.Copy(selected);
}

void TextViewer::Print() {
    const std::string whole = Latin1(text_->toPlainText());
    const PrintOutcome outcome = PrintViewerText(printer_, whole, SelectedText(), FromQFont(FontAtCursor(text_)));
    // Only a failure is reported, with the printer's own reason on a second line when it has one.
    if (outcome == PrintOutcome::Failed) {
        std::string text = "Unable to print text, check printer.";
        if (!printer_.LastError().empty()) text += "\n" + printer_.LastError();
        session_.messages().Warn("Printer Error", text);
    }
}

void TextViewer::ShowFind() {
    // The dialog is made again if the one created at load has since been deleted.
    if (!find_) find_ = new FindDialog(session_, text_, this);
    find_->ShowDialog();
}

void TextViewer::PickBackground() {
    const int chosen = session_.pickers().PickColor(FromQColor(text_->palette().color(QPalette::Base)),
                                                    session_.colors.CustomColors());
    // A negative result means no colour was chosen, so neither the display nor the settings
    // change.
    if (chosen < 0) return;
    QPalette palette = text_->palette();
    palette.setColor(QPalette::Base, ToQColor(chosen));
    text_->setPalette(palette);
    EditorSettings::SaveBackColor(session_.settings(), chosen);
}

void TextViewer::PickForeground() {
    QTextCursor cursor = text_->textCursor();
    // Text that was never coloured has no brush of its own; the picker then starts from the
    // palette's text colour.
    const int initial = FromQColor(cursor.charFormat().foreground().style() == Qt::NoBrush
                                       ? text_->palette().color(QPalette::Text)
                                       : cursor.charFormat().foreground().color());
    const int chosen = session_.pickers().PickColor(initial, session_.colors.CustomColors());
    if (chosen < 0) return;
    // Without a selection the colour goes to the whole document.
    if (!cursor.hasSelection()) cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setForeground(ToQColor(chosen));
    // Merging changes the colour alone and leaves fonts chosen earlier as they are.
    cursor.mergeCharFormat(format);
    // Drops the selection and puts the caret at its start: characters 10 to 20 selected leave the
    // caret at 10, while a whole-document change leaves it at 0.
    cursor.setPosition(cursor.selectionStart());
    text_->setTextCursor(cursor);
    // The saved colour is not tied to the selection: the next file opened shows it throughout.
    EditorSettings::SaveTextColor(session_.settings(), chosen);
}

void TextViewer::PickFont() {
    const std::optional<TextFont> chosen = session_.pickers().PickFont(FromQFont(FontAtCursor(text_)));
    if (!chosen) return;
    QTextCursor cursor = text_->textCursor();
    if (!cursor.hasSelection()) cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontFamilies({ToQ(chosen->name)});
    format.setFontPointSize(chosen->size);
    // Normal is set explicitly, because a merge would otherwise leave text bold that was bold
    // before.
    format.setFontWeight(chosen->bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chosen->italic);
    cursor.mergeCharFormat(format);
    cursor.setPosition(cursor.selectionStart());
    text_->setTextCursor(cursor);
    EditorSettings::SaveFont(session_.settings(), *chosen);
}

void TextViewer::Exit() {
    // Closing sends the child window a Close event, which eventFilter turns into Unload.
    if (sub_) sub_->close();
}

void TextViewer::Unload() {
    // A second close can arrive before the deferred deletion runs; it must not remove the registry
    // entry again.
    if (unloaded_) return;
    unloaded_ = true;
    session_.windows.RemoveData(kViewerWindow);
    // Called after the registry change, as in the constructor, so that it works from the current
    // set of windows.
    main_.FindFormToBuildItems();
    if (find_) find_->deleteLater();
    // The child area lets go of the window when it is deleted.
    QMdiSubWindow* sub = sub_;
    sub->removeEventFilter(this);
    sub->hide();
    // Unload runs inside the child window's own Close event, so deleting the window at once would
    // destroy an object still in use.
    sub->deleteLater();
}

bool TextViewer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && watched == sub_) {
        event->ignore();
        Unload();
        // Returning true keeps the event from the child window, whose own close handling must not
        // run beside Unload.
        return true;
    }
    if (watched == text_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Shift is not counted as a command key, so Shift+A is typing, while Ctrl+C passes
        // through.
        const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        // Backspace and Return carry control characters, which are not printable, so they are
        // named here. Arrow and paging keys match nothing and still move the caret.
        const bool typing = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                            key->key() == Qt::Key_Backspace || (!key->text().isEmpty() && key->text().at(0).isPrint());
        if (!command && typing) {
            // The listing is the simulator's: nothing typed reaches it.
            session_.messages().Warn("Edit", "Warning! You cannot change the KORVA .out files");
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

TextViewer& OpenTextViewer(MainWindow& main, const std::string& path) {
    // The viewer is shown before the file is read, so it comes up and is returned even when the
    // file cannot be opened.
    TextViewer& viewer = main.services().ShowTextViewer();
    viewer.OpenFile(path);
    return viewer;
}

}  // namespace korva
