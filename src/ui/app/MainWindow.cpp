#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include "Session.h"
#include "app/FormPlacement.h"
#include "app/ScreenHost.h"
#include "app/ScreenSets.h"
#include "platform/QtServices.h"
#include "screens/DataEntryView.h"

namespace korva {

MainWindow::MainWindow(Session& session, QtProgressService& progress) : session_(session) {
    setWindowTitle("KORVA Integrated Development Environment");
    setObjectName("frmTopScreen");

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    strip_ = new QWidget(central);
    strip_->setObjectName("Picture1");
    auto* stripLayout = new QVBoxLayout(strip_);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    gauge_ = new QProgressBar(strip_);
    gauge_->setObjectName("Gauge");
    gauge_->setTextVisible(false);
    gauge_->setFixedHeight(DataEntryView::Px(360));
    stripLayout->addWidget(gauge_);
    strip_->hide();
    area_ = new QMdiArea(central);
    layout->addWidget(strip_);
    layout->addWidget(area_, 1);
    setCentralWidget(central);
    progress.Attach(strip_, gauge_);

    host_ = std::make_unique<ScreenHost>(session_, area_);
    BuildMenus();
    BuildSchematicStandIn();

    // Large enough for one child screen with the menu bar around it.
    resize(DataEntryView::Px(DataEntryView::kChildFormWidth) + 120,
           DataEntryView::Px(DataEntryView::kChildFormHeight) + 120);
    CenterForm(this);
    session_.project.NewFileFlag = true;
    session_.project.UnloadingForms = false;
}

MainWindow::~MainWindow() {
    // Views go before the host that tracks them.
    session_.project.UnloadingForms = true;
    area_->closeAllSubWindows();
    host_.reset();
}

QAction* MainWindow::Action(const QString& name) const { return findChild<QAction*>(name); }

void MainWindow::BuildMenus() {
    auto add = [this](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    fileMenu_ = menuBar()->addMenu("&File");
    fileMenu_->menuAction()->setObjectName("mnuFile");
    add(fileMenu_, "mnuNewProject", "&New Project");
    add(fileMenu_, "mnuOpenProject", "&Open Project");
    add(fileMenu_, "mnuDeleteProject", "&Delete Project");
    QAction* sep = fileMenu_->addSeparator();
    sep->setObjectName("mnuRecentProject0");
    sep->setVisible(false);
    for (int i = 1; i <= 5; ++i) {
        QAction* recent = add(fileMenu_, ("mnuRecentProject" + std::to_string(i)).c_str(),
                              QString("Project %1").arg(i));
        recent->setVisible(false);
        recent->setEnabled(false);
    }
    fileMenu_->addSeparator()->setObjectName("mnuNull");
    QAction* exit = add(fileMenu_, "mnuExit", "E&xit");
    connect(exit, &QAction::triggered, this, [this] {
        clickedFileExit = true;
        close();
    });

    helpMenu_ = menuBar()->addMenu("&Help");
    helpMenu_->menuAction()->setObjectName("mnuHelp");
    connect(add(helpMenu_, "mnuContents", "&Contents"), &QAction::triggered, this,
            [this] { session_.help().ShowTopic("html/korv3mnn.htm"); });
    connect(add(helpMenu_, "mnuSearch", "&Search"), &QAction::triggered, this,
            [this] { session_.help().ShowContents(""); });
    QAction* keyboard = add(helpMenu_, "mnuKeyboard", "&Keyboard");
    keyboard->setVisible(false);
    keyboard->setEnabled(false);
    helpMenu_->addSeparator()->setObjectName("mnuNull3");
    connect(add(helpMenu_, "mnuAboutKorva", "&About KORVA IDE"), &QAction::triggered, this, &MainWindow::ShowAbout);
    connect(add(helpMenu_, "mnuReleaseNotes", "&Release Notes"), &QAction::triggered, this, [this] {
        QString notes = ToQ(session_.installDir) + "/ReleaseNotes.txt";
        if (QFileInfo(notes).isFile()) QDesktopServices::openUrl(QUrl::fromLocalFile(notes));
    });
}

void MainWindow::BuildSchematicStandIn() {
    // Until the schematic window exists, a plain child window stands in for it, so that the
    // element screens have somewhere to return to.
    auto* widget = new QLabel("Schematic", this);
    widget->setObjectName("frmTopoModel");
    widget->setAlignment(Qt::AlignCenter);
    widget->setWindowTitle("Schematic");
    QMdiSubWindow* sub = area_->addSubWindow(widget);
    sub->resize(DataEntryView::Px(DataEntryView::kChildFormWidth), DataEntryView::Px(DataEntryView::kChildFormHeight));
    sub->hide();
    schematic_ = sub;
    host_->RegisterWindow("frmTopoModel", {[this] {
                                               if (!schematic_) return;
                                               auto* sub = static_cast<QMdiSubWindow*>(schematic_.data());
                                               sub->showNormal();
                                               sub->show();
                                               area_->setActiveSubWindow(sub);
                                               session_.goTo.SetCurrentScreen(kSchematicItem);
                                           },
                                           [this] {
                                               if (schematic_) schematic_->hide();
                                           }});
}

void MainWindow::StartUp(const std::string& argument) {
    clickedFileExit = false;
    if (argument.size() <= 2) return;
    std::string path = argument;
    if (path.front() == '"') path = path.substr(1, path.size() - 2);
    session_.project.CurrentControlFile = path;
}

QString MainWindow::AboutText() {
    QStringList lines;
    lines << QString(26, ' ') + "KORVA Integrated Development Environment";
    lines << QString(42, ' ') + "(Version 2005.1.11)";
    lines << "";
    lines << "KORVA designs and analyses earth dams and the watershed networks that drain to them.";
    lines << "";
    lines << "The results of this program are no substitute for the judgement of a qualified engineer. "
             "Every design must be checked before it is built.";
    return lines.join('\n');
}

void MainWindow::ShowAbout() {
    QDialog about(this, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    about.setObjectName("frmAbout");
    about.setWindowTitle("About KORVA IDE...");
    auto* layout = new QVBoxLayout(&about);
    auto* text = new QTextEdit(&about);
    text->setObjectName("lblAbout");
    text->setReadOnly(true);
    text->setPlainText(AboutText());
    layout->addWidget(text);
    auto* ok = new QPushButton("&OK", &about);
    ok->setObjectName("cmdAbout");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, &about, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    about.resize(560, 320);
    about.exec();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!session_.project.DataChanged && clickedFileExit) {
        session_.project.UnloadingForms = true;
    } else {
        session_.project.UnloadingForms = true;
        MessageAnswer answer = session_.messages().Show(FromQ(windowTitle()),
                                                        "Do you really want to exit from this application?",
                                                        MessageIcon::Question, MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes) {
            session_.project.UnloadingForms = false;
            event->ignore();
            return;
        }
    }
    CloseCurrentFile(session_);
    session_.project.UnloadingForms = true;
    event->accept();
}

}  // namespace korva
