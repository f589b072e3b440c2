/*
 * Fills a top-level window with a text browser and loads one local page at a time, or a short
 * notice when the page's file is missing.
 */
#include "platform/HelpViewer.h"

#include <QFileInfo>
#include <QUrl>
#include <QVBoxLayout>

namespace korva {

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle("KORVA Help");
    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 480);
}

void HelpViewer::ShowPage(const QString& file) {
    // Recorded before the file is looked for, so CurrentPage() names the page asked for even when
    // the notice is shown.
    current_ = file;
    if (QFileInfo(file).isFile()) {
        browser_->setSource(QUrl::fromLocalFile(file));
    } else {
        browser_->setHtml("<h2>KORVA Help</h2><p>The help pages are not installed.</p>");
    }
    show();
    raise();
    activateWindow();
}

}  // namespace korva
