#include "services/FindDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>

#include "Session.h"
#include "app/FormPlacement.h"
#include "platform/QtServices.h"
#include "screens/DataEntryView.h"

namespace korva {

namespace {

// The viewer's text box as the search sees it: characters of the single-byte code page, LF
// between lines, offsets as the text box counts them.
class PlainTextTarget : public FindTarget {
public:
    explicit PlainTextTarget(QPlainTextEdit* edit) : edit_(edit) {}
    std::string WholeText() const override {
        if (!edit_) return {};
        const QByteArray bytes = edit_->toPlainText().toLatin1();
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    int SelectionStart() const override { return edit_ ? edit_->textCursor().selectionStart() : 0; }
    int SelectionLength() const override {
        if (!edit_) return 0;
        const QTextCursor c = edit_->textCursor();
        return c.selectionEnd() - c.selectionStart();
    }
    void Select(int start, int length) override {
        if (!edit_) return;
        QTextCursor c = edit_->textCursor();
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        edit_->setTextCursor(c);
        edit_->ensureCursorVisible();
    }

private:
    QPointer<QPlainTextEdit> edit_;
};

int Px(int twips) { return DataEntryView::Px(twips); }

}  // namespace

FindDialog::FindDialog(Session& session, QPlainTextEdit* viewerText, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      session_(session),
      target_(std::make_unique<PlainTextTarget>(viewerText)),
      search_(std::make_unique<FindSearch>(*target_, session.messages())) {
    setObjectName("frmFind");
    setWindowTitle("Find");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Px(6180), Px(2760) - Px(400));

    auto* label = new QLabel("Find What:", this);
    label->setObjectName("Label1");
    label->setGeometry(Px(540), Px(180), Px(2000), Px(255));
    text_ = new QComboBox(this);
    text_->setObjectName("cmblText");
    text_->setEditable(true);
    text_->setInsertPolicy(QComboBox::NoInsert);
    text_->setGeometry(Px(540), Px(480), Px(5055), Px(315));
    // Typed keys reach the combo box, which has the focus and hands them on to its line edit
    // itself: a filter on the line edit would never see them.
    text_->installEventFilter(this);
    label->setBuddy(text_);

    whole_ = new QCheckBox(this);
    whole_->setObjectName("chkWhole");
    whole_->setGeometry(Px(720), Px(1260), Px(375), Px(255));
    auto* wholeLabel = new QLabel("Find &Whole Word Only", this);
    wholeLabel->setObjectName("Label2");
    wholeLabel->setGeometry(Px(1200), Px(1260), Px(2300), Px(255));
    wholeLabel->setBuddy(whole_);
    case_ = new QCheckBox(this);
    case_->setObjectName("chkCase");
    case_->setGeometry(Px(3600), Px(1260), Px(375), Px(255));
    case_->setChecked(true);
    auto* caseLabel = new QLabel("&Match Case", this);
    caseLabel->setObjectName("Label3");
    caseLabel->setGeometry(Px(4080), Px(1260), Px(1500), Px(255));
    caseLabel->setBuddy(case_);

    next_ = new QPushButton("Find &Next", this);
    next_->setObjectName("cmdNext");
    next_->setGeometry(Px(600), Px(1860), Px(1275), Px(435));
    next_->setEnabled(false);
    next_->setDefault(true);
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("cmdCancel");
    cancel->setGeometry(Px(2460), Px(1860), Px(1275), Px(435));
    auto* help = new QPushButton("&Help", this);
    help->setObjectName("cmdHelp");
    help->setGeometry(Px(4260), Px(1860), Px(1275), Px(435));

    auto options = [this] { search_->SetOptions(case_->isChecked(), whole_->isChecked()); };
    connect(whole_, &QCheckBox::clicked, this, options);
    connect(case_, &QCheckBox::clicked, this, options);
    connect(text_, &QComboBox::editTextChanged, this, [this](const QString& t) {
        if (syncing_) return;
        search_->TextChanged(t.toLatin1().toStdString(), false);
    });
    connect(text_, &QComboBox::activated, this, [this](int index) {
        if (syncing_ || index < 0) return;
        search_->TextChanged(text_->itemText(index).toLatin1().toStdString(), true);
        Sync();
    });
    connect(next_, &QPushButton::clicked, this, &FindDialog::FindNext);
    connect(cancel, &QPushButton::clicked, this, &FindDialog::Cancel);
    connect(help, &QPushButton::clicked, this, [this] { session_.help().ShowTopic("html\\korv87ji.htm"); });
    CenterForm(this);
}

FindDialog::~FindDialog() = default;

void FindDialog::ShowDialog() {
    show();
    raise();
    activateWindow();
    // Activation may come later or, on some platforms, not at all for a window that already
    // was the active one; the range is read from the viewer now either way.
    Activated();
}

void FindDialog::Activated() {
    search_->Activated();
    Sync();
}

void FindDialog::Sync() {
    syncing_ = true;
    const auto& list = search_->List();
    if (text_->count() != static_cast<int>(list.size())) {
        const QString typed = text_->currentText();
        text_->clear();
        for (const std::string& item : list) text_->addItem(QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size())));
        text_->setCurrentIndex(-1);
        text_->setEditText(typed);
    }
    next_->setEnabled(search_->findNextEnabled);
    syncing_ = false;
    if (search_->hidden) hide();
}

void FindDialog::FindNext() {
    search_->FindNext();
    Sync();
}

void FindDialog::Cancel() {
    search_->Cancel();
    hide();
}

bool FindDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) {
        lostToModal_ = QApplication::activeModalWidget() != nullptr;
    } else if (event->type() == QEvent::WindowActivate && isVisible()) {
        if (lostToModal_) {
            lostToModal_ = false;
        } else {
            Activated();
        }
    }
    return QWidget::event(event);
}

bool FindDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text_ && !syncing_) {
        if (event->type() == QEvent::KeyRelease) {
            search_->KeyReleased(text_->currentText().toLatin1().toStdString());
            next_->setEnabled(search_->findNextEnabled);
        } else if (event->type() == QEvent::KeyPress) {
            // Enter presses the default button, Find Next, when it is enabled; the combo box
            // would otherwise take it and a plain window passes it to no button.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (next_->isEnabled()) next_->click();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FindDialog::closeEvent(QCloseEvent* event) {
    // The close box unloads the dialog: its list and its search state go with it.
    event->accept();
}

}  // namespace korva
