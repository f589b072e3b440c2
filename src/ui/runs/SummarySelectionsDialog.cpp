/*
 * Asks for two summary fields and a graph type and hands them on for plotting. The state is held
 * in choice_: the Choose buttons, Display and View change it first, then Refresh or the owner's
 * ShowGraphics takes the result. Refresh copies the picks to the boxes and sets the View button,
 * so it has to follow a change of the picks. View, Cancel and the close box hide the dialog rather
 * than end it, so choice_ is still there at the next showing.
 */
#include "runs/SummarySelectionsDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "Session.h"
#include "runs/SummaryStore.h"
#include "runs/SummaryWindows.h"

namespace korva {

SummarySelectionsDialog::SummarySelectionsDialog(QWidget* parent, Session& session, SummaryWindows& owner)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), session_(session), owner_(owner) {
    setObjectName("frmSummarySelections");
    setWindowTitle("Summary Graph Selections");
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Summary Fields", this), 0, 0);
    list_ = new QListWidget(this);
    list_->setObjectName("lstSumFields");
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The rows stand in the order of SummaryFieldNames, so a row number is also the field number
    // with which Refresh looks up the name. Sorting the list would break that.
    for (const char* name : SummaryFieldNames()) list_->addItem(name);
    list_->setMinimumWidth(320);
    layout->addWidget(list_, 1, 0, 6, 1);
    auto makeChoose = [this](const char* name) {
        auto* button = new QPushButton("Choose ==>", this);
        button->setObjectName(name);
        // Buttons in a QDialog are auto default unless told otherwise, and Enter in the list would
        // then press one of them.
        button->setAutoDefault(false);
        return button;
    };
    QPushButton* chooseX = makeChoose("cmdChooseX");
    QPushButton* chooseY = makeChoose("cmdChooseY");
    txtX_ = new QLineEdit(this);
    txtX_->setObjectName("txtX");
    txtY_ = new QLineEdit(this);
    txtY_->setObjectName("txtY");
    for (QLineEdit* box : {txtX_, txtY_}) {
        box->setReadOnly(true);
        box->setMinimumWidth(300);
        box->installEventFilter(this);
    }
    layout->addWidget(new QLabel("X - Coordinate", this), 1, 2);
    layout->addWidget(chooseX, 2, 1);
    layout->addWidget(txtX_, 2, 2);
    layout->addWidget(new QLabel("Y - Coordinate", this), 3, 2);
    layout->addWidget(chooseY, 4, 1);
    layout->addWidget(txtY_, 4, 2);
    auto* type = new QGroupBox("Graph Type", this);
    auto* typeLayout = new QHBoxLayout(type);
    // Sharing the group box as parent makes the two options exclusive, so View need ask scatter_
    // alone.
    scatter_ = new QRadioButton("Scatter Plot", type);
    scatter_->setObjectName("optScatter");
    line_ = new QRadioButton("Line Graph", type);
    line_->setObjectName("optLine");
    typeLayout->addWidget(scatter_);
    typeLayout->addWidget(line_);
    layout->addWidget(type, 5, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    view_ = new QPushButton("&View", this);
    view_->setObjectName("cmdSumGraph");
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("cmdCancel");
    auto* help = new QPushButton("&Help", this);
    help->setObjectName("cmdHeop");
    for (QPushButton* b : {view_, cancel, help}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons, 6, 1, 1, 2);
    connect(chooseX, &QPushButton::clicked, this, &SummarySelectionsDialog::ChooseX);
    connect(chooseY, &QPushButton::clicked, this, &SummarySelectionsDialog::ChooseY);
    connect(view_, &QPushButton::clicked, this, &SummarySelectionsDialog::View);
    connect(cancel, &QPushButton::clicked, this, &SummarySelectionsDialog::Cancel);
    connect(help, &QPushButton::clicked, this, [this] { session_.help().ShowTopic("html\\korv5g6m.htm"); });

    // The load.
    choice_ = {};
    view_->setEnabled(false);
    adjustSize();
    // Centred in the part of the screen that task bars leave free; adjustSize comes first because
    // the move needs the final width and height.
    if (QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

// The type is stored before Display, which checks the radio button from it.
void SummarySelectionsDialog::SetOptToShow(bool scatter) {
    choice_.viewedScatter = scatter;
    Display();
}

void SummarySelectionsDialog::Display() {
    // What an activation does: the boxes show the graph on screen, the type option its type.
    choice_.Displayed();
    Refresh();
    (choice_.viewedScatter ? scatter_ : line_)->setChecked(true);
    // For a dialog already visible show changes nothing, so it is also raised and activated.
    show();
    raise();
    activateWindow();
}

// A pick is used as an index only when its flag is set; until then the box keeps the text it has.
void SummarySelectionsDialog::Refresh() {
    const auto& names = SummaryFieldNames();
    if (choice_.xSet) txtX_->setText(names[static_cast<std::size_t>(choice_.pickedX)]);
    if (choice_.ySet) txtY_->setText(names[static_cast<std::size_t>(choice_.pickedY)]);
    view_->setEnabled(choice_.viewEnabled);
}

void SummarySelectionsDialog::ChooseX() {
    // The current row of a list can be unselected, so both are tested: row 3 current and selected
    // passes 3, current but not selected passes -1.
    choice_.ChooseX(list_->currentItem() && list_->currentItem()->isSelected() ? list_->currentRow() : -1);
    Refresh();
}

void SummarySelectionsDialog::ChooseY() {
    choice_.ChooseY(list_->currentItem() && list_->currentItem()->isSelected() ? list_->currentRow() : -1);
    Refresh();
}

void SummarySelectionsDialog::View() {
    choice_.View(scatter_->isChecked());
    // Hidden before the graph is shown: the dialog is application modal and would keep input from
    // the graph window.
    hide();
    owner_.ShowGraphics(choice_.viewedX, choice_.viewedY, choice_.viewedScatter);
}

void SummarySelectionsDialog::Cancel() { hide(); }

bool SummarySelectionsDialog::eventFilter(QObject* watched, QEvent* event) {
    // The coordinate boxes only show: the focus goes on to the list.
    if ((watched == txtX_ || watched == txtY_) && event->type() == QEvent::FocusIn) list_->setFocus();
    return QDialog::eventFilter(watched, event);
}

void SummarySelectionsDialog::closeEvent(QCloseEvent* event) {
    // The close box hides the window as Cancel does; it stays loaded with its choice.
    event->ignore();
    hide();
}

}  // namespace korva
