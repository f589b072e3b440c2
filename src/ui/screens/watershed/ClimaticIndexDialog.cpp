/*
 * Runs three dependent combo boxes over a ClimaticIndexLookup and shows the index it finds. A
 * choice is passed to the lookup, and Render then refills the boxes and the result from the
 * lookup's state, so the widgets hold no state of their own that matters. The rendering_ flag
 * keeps the changes made by Render from being taken for the user's.
 */
#include "screens/watershed/ClimaticIndexDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/QtServices.h"

namespace korva {

namespace {

// Brings a box to the given items and selected text. The list is rebuilt only if it differs, so an
// unchanged box is not emptied and refilled on each render.
void SetItems(QComboBox* combo, const std::vector<std::string>& items, const std::string& text) {
    QStringList list;
    for (const std::string& item : items)
        list << ToQ(item);
    QStringList current;
    for (int i = 0; i < combo->count(); ++i)
        current << combo->itemText(i);
    if (current != list) {
        combo->clear();
        combo->addItems(list);
    }
    int index = combo->findText(ToQ(text));
    // findText gives -1 when the text is not among the items, and that index leaves the box with
    // nothing selected.
    combo->setCurrentIndex(index);
}

}  // namespace

ClimaticIndexDialog::ClimaticIndexDialog(ClimaticIndexLookup lookup, QWidget* parent)
    : QDialog(parent), lookup_(std::move(lookup)) {
    setObjectName("frmClimaticIndex");
    setWindowTitle("Climatic Index");
    setModal(true);
    auto* form = new QFormLayout;
    state_ = new QComboBox(this);
    state_->setObjectName("stateCombo");
    county_ = new QComboBox(this);
    county_->setObjectName("countyCombo");
    station_ = new QComboBox(this);
    station_->setObjectName("stationCombo");
    for (QComboBox* c : {state_, county_, station_})
        c->setMinimumWidth(260);
    output_ = new QLabel(this);
    output_->setObjectName("outputText");
    output_->setAutoFillBackground(true);
    output_->setStyleSheet("QLabel { background: white; border: 1px solid gray; padding: 2px; }");
    form->addRow("State:", state_);
    form->addRow("County:", county_);
    form->addRow("Station:", station_);
    form->addRow("Climatic Index:", output_);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(state_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        // Clearing, filling or selecting in Render also emits this signal; without the guard,
        // passing texts would reach the lookup and Render would call itself.
        if (rendering_) return;
        lookup_.StateChanged(FromQ(text));
        Render();
    });
    connect(county_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (rendering_) return;
        lookup_.CountyChanged(FromQ(text));
        Render();
    });
    connect(station_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (rendering_) return;
        lookup_.StationChanged(FromQ(text));
        Render();
    });
    // Fills the boxes for the first time, from whatever state the lookup was handed over with.
    Render();
}

void ClimaticIndexDialog::Render() {
    rendering_ = true;
    SetItems(state_, lookup_.States(), lookup_.StateText());
    SetItems(county_, lookup_.Counties(), lookup_.CountyText());
    SetItems(station_, lookup_.Stations(), lookup_.StationText());
    output_->setText(ToQ(lookup_.Result()));
    // The flag is cleared only after the last box is filled, since a change to any of the three
    // can emit a signal.
    rendering_ = false;
}

// Reads the lookup and not the label, so it needs no render first and works after the dialog has
// closed.
QString ClimaticIndexDialog::Result() const {
    return ToQ(lookup_.Result());
}

}  // namespace korva
