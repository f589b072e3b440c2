// The help window: shows the HTML help pages that ship in the install directory.
#pragma once

#include <QTextBrowser>
#include <QWidget>

namespace korva {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    void ShowPage(const QString& file);
    QString CurrentPage() const { return current_; }
    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_;
    QString current_;
};

}  // namespace korva
