/*
 * Carries out the program's platform services with Qt: messages, progress, help, settings, file
 * dialogs, clipboard, keystrokes and the colour and font pickers. Both ways of showing a message
 * meet in Run, which builds the box and turns the pressed button into an answer. The file dialogs
 * share the helpers that build the filter text and the starting path. Help topics, the contents
 * page and documents the desktop cannot open go to one viewer window, made on first use and kept.
 * A cancelled file dialog or picker comes back as a plain value: an empty path or list, no value,
 * or -1 for a colour.
 */
#include "platform/QtServices.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QColorDialog>
#include <QFontDialog>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QMessageBox>
#include <QProgressBar>
#include <QStringList>
#include <QUrl>

#include "platform/HelpViewer.h"
#include "services/KeyInjector.h"

namespace korva {

namespace {

// The text as rich text in which the lines that are the records, met in their order, are set in
// the system's fixed-pitch font with every blank kept; the other lines read as they are.
QString WithRecordLines(const std::string& text, const std::vector<std::string>& records) {
    const QString family = QFontDatabase::systemFont(QFontDatabase::FixedFont).family().toHtmlEscaped();
    const QStringList lines = ToQ(text).split('\n');
    // Index of the record expected next. It moves on only when a line equals that record, so a
    // record that does not occur in the text also keeps the ones after it from being matched.
    std::size_t next = 0;
    QString html;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) html += "<br>";
        // Escaped before any markup is added, so a "<" or "&" in the text shows as itself and the
        // span below still works as a tag.
        QString line = lines[i].toHtmlEscaped();
        // The comparison uses the unescaped line and must match in full. For the text "Check:", "A
        // 1", "B  2" with the records "A  1" and "B  2", the first line stays as it is and the
        // other two are set in fixed pitch.
        if (next < records.size() && lines[i] == ToQ(records[next])) {
            ++next;
            line.replace(' ', QChar::Nbsp);
            // A record stays on one line, however narrow the box.
            line = "<span style=\"font-family:'" + family + "'; white-space:pre\">" + line + "</span>";
        }
        html += line;
    }
    return html;
}

}  // namespace

MessageAnswer QtMessageService::Show(const std::string& title, const std::string& text,
                                     MessageIcon icon, MessageButtons buttons,
                                     std::optional<MessageAnswer> defaultButton) {
    return Run(title, text, {}, icon, buttons, defaultButton);
}

MessageAnswer QtMessageService::ShowWithRecords(const std::string& title, const std::string& text,
                                                const std::vector<std::string>& records, MessageIcon icon,
                                                MessageButtons buttons) {
    return Run(title, text, records, icon, buttons, std::nullopt);
}

MessageAnswer QtMessageService::Run(const std::string& title, const std::string& text,
                                    const std::vector<std::string>& records, MessageIcon icon,
                                    MessageButtons buttons, std::optional<MessageAnswer> defaultButton) {
    QMessageBox box(parent_);
    box.setWindowTitle(ToQ(title.empty() ? kApplicationTitle : title));
    // Rich text is chosen only when there are records to set apart; otherwise the message goes to
    // the box unchanged.
    if (records.empty()) {
        box.setText(ToQ(text));
    } else {
        box.setTextFormat(Qt::RichText);
        box.setText(WithRecordLines(text, records));
    }
    switch (icon) {
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MessageIcon::None: break;
    }
    switch (buttons) {
        case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    // Room for the whole title in the title bar beside its icon and buttons: a box as narrow as
    // a short message would have its title cut ("Inte... eck").
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        QFont bold = box.font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        // Five times the text height plus 8 is added for the icon and buttons: with a height of 16
        // the title gets 5 * 24 = 120 pixels more than its own width.
        const int width = metrics.horizontalAdvance(box.windowTitle()) + 5 * (metrics.height() + 8);
        // An empty item of fixed width and no height, in a new row below the others and across all
        // columns, widens the box without changing its look. The layout takes ownership of it.
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    if (defaultButton) {
        const QMessageBox::StandardButton named =
            *defaultButton == MessageAnswer::Yes      ? QMessageBox::Yes
            : *defaultButton == MessageAnswer::No     ? QMessageBox::No
            : *defaultButton == MessageAnswer::Cancel ? QMessageBox::Cancel
                                                      : QMessageBox::Ok;
        // A button the box does not have leaves the first one the default.
        if (box.standardButtons() & named) box.setDefaultButton(named);
    }
    switch (box.exec()) {
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        case QMessageBox::Cancel: return MessageAnswer::Cancel;
        // Ok lands here together with any result not named above. A YesNo box has no Ok button, so
        // there such a result counts as No.
        default: return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
}

void QtMessageService::Beep() { QApplication::beep(); }

std::optional<std::string> QtMessageService::Ask(const std::string& title, const std::string& prompt,
                                                 const std::string& preset) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, ToQ(title.empty() ? kApplicationTitle : title), ToQ(prompt),
                                               QLineEdit::Normal, ToQ(preset), &ok);
    // No value means the user cancelled; an empty string means an empty entry was confirmed.
    if (!ok) return std::nullopt;
    return text.toStdString();
}

void QtProgressService::Attach(QWidget* strip, QProgressBar* bar) {
    strip_ = strip;
    bar_ = bar;
}

void QtProgressService::Show() {
    if (strip_) strip_->show();
}

void QtProgressService::Hide() {
    if (strip_) strip_->hide();
}

void QtProgressService::SetRange(int maximum, int value) {
    // The numbers are kept as given, with or without a bar, so Maximum() and Value() return what
    // the caller set and not the limited values drawn below.
    max_ = maximum;
    value_ = value;
    if (bar_) {
        // A QProgressBar with the range 0 to 0 shows a busy animation, so the upper end is at
        // least 1. SetRange(0, 5) draws a range of 0 to 1 with the value 1.
        bar_->setRange(0, std::max(maximum, 1));
        bar_->setValue(std::clamp(value, 0, std::max(maximum, 1)));
        // Paints at once, so the bar moves even while a long task keeps the event loop from
        // running.
        bar_->repaint();
    }
}

int QtProgressService::Maximum() const { return max_; }
int QtProgressService::Value() const { return value_; }

QtHelpService::QtHelpService(std::string installDir) : installDir_(std::move(installDir)) {}
// Defined here, where HelpViewer is a complete type, as the unique_ptr needs in order to delete
// the viewer.
QtHelpService::~QtHelpService() = default;

std::string QtHelpService::PageFor(const std::string& topic) const {
    QString base = ToQ(installDir_) + "/help/";
    QString page = ToQ(topic);
    // Topics may be written with backslashes; the path is built and returned with forward slashes.
    page.replace('\\', '/');
    if (!page.isEmpty() && QFileInfo(base + page).isFile()) return FromQ(base + page);
    // Reached for an empty topic and for a page that is not there. The index itself is not looked
    // for; ShowPage puts up its notice if that is missing too.
    return FromQ(base + "index.htm");
}

HelpViewer* QtHelpService::Viewer() const { return viewer_.get(); }

void QtHelpService::ShowTopic(const std::string& topic) {
    if (!viewer_) viewer_ = std::make_unique<HelpViewer>();
    viewer_->ShowPage(ToQ(PageFor(topic)));
}

void QtHelpService::ShowContents(const std::string& /*topic*/) {
    if (!viewer_) viewer_ = std::make_unique<HelpViewer>();
    // The topic plays no part: the empty one makes PageFor return the index page.
    viewer_->ShowPage(ToQ(PageFor("")));
}

void QtHelpService::ShowDocument(const std::string& path) {
    const QUrl url = QUrl::fromLocalFile(ToQ(path));
    // The desktop's own program for the file type comes first; the help viewer steps in only when
    // Qt reports that the file could not be opened.
    if (QDesktopServices::openUrl(url)) return;
    if (!viewer_) viewer_ = std::make_unique<HelpViewer>();
    viewer_->ShowPage(ToQ(path));
}

QtSettingsStore::QtSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Korva2005",
                                            "Korva2005")) {}

QtSettingsStore::QtSettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

std::string QtSettingsStore::Get(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
    // The slash makes the section a QSettings group: section "Files" with key "Last" is the entry
    // Last under [Files]. An entry that is absent gives the fallback.
    return FromQ(settings_->value(ToQ(section + "/" + key), ToQ(fallback)).toString());
}

void QtSettingsStore::Set(const std::string& section, const std::string& key, const std::string& value) {
    settings_->setValue(ToQ(section + "/" + key), ToQ(value));
    // Writes the change to the file now instead of at some later time, and takes in changes other
    // programs have made to it.
    settings_->sync();
}

void QtSettingsStore::Remove(const std::string& section, const std::string& key) {
    settings_->remove(ToQ(section + "/" + key));
    settings_->sync();
}

namespace {

// The filters as the dialog takes them. The dialog shows each one's name without its patterns
// (HideNameFilterDetails) and lists the files that the patterns in its last parentheses match,
// so every filter is its name followed by the request's patterns: the name shows as the request
// gives it, parentheses and all ("KORVA COntrol Files (*.KCF/*.DAT)"), while the files listed
// are those of the patterns ("*.KCF;*.DAT", as "*.KCF *.DAT"). `shown` gets the names the dialog
// shows, which is what it gives back as the chosen filter.
QString FilterText(const FileDialogRequest& r, QString* selected, QStringList* shown = nullptr) {
    QStringList parts;
    for (std::size_t i = 0; i < r.filters.size(); ++i) {
        // The dialog shows a filter without the blanks around it, and chooses the one it is
        // given only by that text.
        const QString patterns = ToQ(r.filters[i].second).replace(';', ' ');
        QString name = ToQ(r.filters[i].first).trimmed();
        // A name without parentheses gets its patterns twice: "Text" with "*.TXT;*.LOG" becomes
        // "Text (*.TXT *.LOG) (*.TXT *.LOG)". The dialog hides the last pair, so the user still
        // sees "Text (*.TXT *.LOG)".
        if (!name.contains('(')) name += " (" + patterns + ")";
        const QString f = name + " (" + patterns + ")";
        parts << f;
        // One name per filter in the same order, so a position in this list is also a position in
        // r.filters.
        if (shown) *shown << name.simplified();
        // filterIndex counts from 0. An index outside the list leaves `selected` empty, and the
        // dialog picks its own first choice.
        if (static_cast<int>(i) == r.filterIndex && selected) *selected = f;
    }
    return parts.join(";;");
}

constexpr QFileDialog::Options kFilterNamesOnly = QFileDialog::HideNameFilterDetails;

QString StartPath(const FileDialogRequest& r) {
    // With no folder the bare file name is passed on, and the dialog starts in the current
    // directory.
    if (r.folder.empty()) return ToQ(r.fileName);
    if (r.fileName.empty()) return ToQ(r.folder);
    return ToQ(r.folder) + "/" + ToQ(r.fileName);
}

}  // namespace

std::string QtFileDialogService::OpenFile(const FileDialogRequest& r) {
    // Carries the filter to start with into the dialog; what the dialog writes back is not used
    // when opening.
    QString selected;
    QString filter = FilterText(r, &selected);
    return FromQ(QFileDialog::getOpenFileName(parent_, ToQ(r.title), StartPath(r), filter, &selected,
                                              kFilterNamesOnly));
}

std::vector<std::string> QtFileDialogService::OpenFiles(const FileDialogRequest& r) {
    QString selected;
    QString filter = FilterText(r, &selected);
    std::vector<std::string> out;
    for (const QString& f :
         QFileDialog::getOpenFileNames(parent_, ToQ(r.title), StartPath(r), filter, &selected, kFilterNamesOnly))
        out.push_back(FromQ(f));
    return out;
}

std::string QtFileDialogService::SaveFile(const FileDialogRequest& r) {
    QString selected;
    QStringList shown;
    QString filter = FilterText(r, &selected, &shown);
    // The dialog does not ask before an existing file is chosen, so a caller that wants the
    // question must put it itself.
    const std::string path = FromQ(QFileDialog::getSaveFileName(parent_, ToQ(r.title), StartPath(r), filter, &selected,
                                                                QFileDialog::DontConfirmOverwrite | kFilterNamesOnly));
    if (!r.addsExtension) return path;
    // Filters that show the same name cannot be told apart here; the first of them is taken.
    qsizetype chosen = shown.indexOf(selected);
    // The dialog may also give back the full filter text. Splitting at the separator used by
    // FilterText restores the list in its order, so the index means the same in both searches.
    if (chosen < 0) chosen = filter.split(";;").indexOf(selected);
    return WithFilterExtension(path, r.Pattern(static_cast<int>(chosen)));
}

std::string QtFileDialogService::ChooseFolder(const std::string& title, const std::string& folder) {
    return FromQ(QFileDialog::getExistingDirectory(parent_, ToQ(title), ToQ(folder)));
}

std::string QtClipboardService::Text() const { return FromQ(QApplication::clipboard()->text()); }

void QtClipboardService::SetText(const std::string& text) { QApplication::clipboard()->setText(ToQ(text)); }

void QtClipboardService::SetImage(const ClipboardImage& image) {
    if (image.Empty()) return;
    QImage picture(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // Pixels are stored row by row from the top, each already in QRgb form: in an image 10
        // wide, x = 3 in row 2 is pixel 23. The image must hold width * height of them.
        for (int x = 0; x < image.width; ++x) line[x] = image.pixels[static_cast<std::size_t>(y * image.width + x)];
    }
    QApplication::clipboard()->setImage(picture);
}

// The qualified name reaches the free function; a plain SendKeys would find this method and call
// itself without end.
void QtKeystrokeService::SendKeys(const std::string& keyString) { korva::SendKeys(keyString); }

QFont ToQFont(const TextFont& font) {
    QFont f(ToQ(font.name));
    // A size of zero or less becomes 10 points, since Qt accepts only positive point sizes.
    f.setPointSizeF(font.size > 0 ? font.size : 10);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

TextFont FromQFont(const QFont& font) {
    TextFont f;
    f.name = FromQ(font.family());
    // Qt gives -1 for a font whose size was set in pixels; such a font is passed on as 10 points.
    f.size = font.pointSizeF() > 0 ? font.pointSizeF() : 10;
    f.bold = font.bold();
    f.italic = font.italic();
    return f;
}

int QtPickerService::PickColor(int initial, const std::array<int, 16>& customColors) {
    // The dialog works on a copy of the custom colours: whatever the user defines there is
    // gone when it closes.
    const int count = std::min<int>(QColorDialog::customCount(), 16);
    std::array<QColor, 16> kept;
    for (int i = 0; i < count; ++i) {
        // Qt holds the custom colours for the whole application, so each one is saved before it is
        // overwritten and put back after the dialog, whether it was confirmed or cancelled.
        kept[static_cast<std::size_t>(i)] = QColorDialog::customColor(i);
        QColorDialog::setCustomColor(i, ToQColor(customColors[static_cast<std::size_t>(i)]));
    }
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), parent_);
    for (int i = 0; i < count; ++i) QColorDialog::setCustomColor(i, kept[static_cast<std::size_t>(i)]);
    // A cancelled dialog gives an invalid colour, which is returned as -1.
    return chosen.isValid() ? FromQColor(chosen) : -1;
}

std::optional<TextFont> QtPickerService::PickFont(const TextFont& initial) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, ToQFont(initial), parent_);
    // On a cancel Qt hands back the initial font, so only `ok` tells a cancel from choosing the
    // same font again.
    if (!ok) return std::nullopt;
    return FromQFont(chosen);
}

}  // namespace korva
