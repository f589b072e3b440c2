// The Qt implementations of the platform services.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <memory>
#include <string>

#include "platform/Services.h"

class QProgressBar;
class QWidget;

namespace korva {

class HelpViewer;

inline QString ToQ(const std::string& s) { return QString::fromStdString(s); }
inline std::string FromQ(const QString& s) { return s.toStdString(); }

// Record texts are bytes, one character each way (Latin-1), so that a byte outside ASCII in a
// comment or a title comes back as it was and every character fills one column. A typed
// character that has no such byte becomes "?".
inline QString BytesToQ(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string BytesFromQ(const QString& s) {
    const QByteArray bytes = s.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
// Colours of the colour list and the settings (red + 256 green + 65536 blue) and Qt colours.
inline QColor ToQColor(int color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }
inline int FromQColor(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }
QFont ToQFont(const TextFont& font);
TextFont FromQFont(const QFont& font);

class QtMessageService : public MessageService {
public:
    explicit QtMessageService(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    MessageAnswer Show(const std::string& title, const std::string& text, MessageIcon icon,
                       MessageButtons buttons,
                       std::optional<MessageAnswer> defaultButton = std::nullopt) override;
    MessageAnswer ShowWithRecords(const std::string& title, const std::string& text,
                                  const std::vector<std::string>& records, MessageIcon icon,
                                  MessageButtons buttons) override;
    void Beep() override;
    std::optional<std::string> Ask(const std::string& title, const std::string& prompt,
                                   const std::string& preset) override;

private:
    MessageAnswer Run(const std::string& title, const std::string& text, const std::vector<std::string>& records,
                      MessageIcon icon, MessageButtons buttons, std::optional<MessageAnswer> defaultButton);

    QPointer<QWidget> parent_;
};

// Drives a progress bar that the main window owns.
class QtProgressService : public ProgressService {
public:
    void Attach(QWidget* strip, QProgressBar* bar);
    void Show() override;
    void Hide() override;
    void SetRange(int maximum, int value) override;
    int Maximum() const override;
    int Value() const override;

private:
    QPointer<QWidget> strip_;
    QPointer<QProgressBar> bar_;
    int max_ = 0;
    int value_ = 0;
};

// Help pages from the "help" folder of the install directory, shown in one viewer window.
class QtHelpService : public HelpService {
public:
    explicit QtHelpService(std::string installDir);
    ~QtHelpService() override;
    void ShowTopic(const std::string& topic) override;
    void ShowContents(const std::string& topic) override;
    void ShowDocument(const std::string& path) override;
    // The file a topic opens: the topic's page, or the index when the page does not exist.
    std::string PageFor(const std::string& topic) const;
    HelpViewer* Viewer() const;

private:
    std::string installDir_;
    std::unique_ptr<HelpViewer> viewer_;
};

// Settings in an INI file: the user's own, or one named by the caller (tests).
class QtSettingsStore : public SettingsStore {
public:
    QtSettingsStore();
    explicit QtSettingsStore(const QString& iniFile);
    std::string Get(const std::string& section, const std::string& key,
                    const std::string& fallback) const override;
    void Set(const std::string& section, const std::string& key, const std::string& value) override;
    void Remove(const std::string& section, const std::string& key) override;

private:
    std::unique_ptr<QSettings> settings_;
};

class QtFileDialogService : public FileDialogService {
public:
    explicit QtFileDialogService(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    std::string OpenFile(const FileDialogRequest& request) override;
    std::vector<std::string> OpenFiles(const FileDialogRequest& request) override;
    std::string SaveFile(const FileDialogRequest& request) override;
    std::string ChooseFolder(const std::string& title, const std::string& folder) override;

private:
    QPointer<QWidget> parent_;
};

class QtClipboardService : public ClipboardService {
public:
    std::string Text() const override;
    void SetText(const std::string& text) override;
    void SetImage(const ClipboardImage& image) override;
};

// Key strings delivered as key events to the widget with the focus (services/KeyInjector).
class QtKeystrokeService : public KeystrokeService {
public:
    void SendKeys(const std::string& keyString) override;
};

// The colour dialog and the font dialog.
class QtPickerService : public PickerService {
public:
    explicit QtPickerService(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    int PickColor(int initial, const std::array<int, 16>& customColors) override;
    std::optional<TextFont> PickFont(const TextFont& initial) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace korva
