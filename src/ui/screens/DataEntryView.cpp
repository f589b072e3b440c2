#include "screens/DataEntryView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include "Session.h"
#include "app/ScreenHost.h"
#include "platform/QtServices.h"
#include "screens/GridCellEditor.h"

namespace korva {

namespace {

// A menu or button caption with "&" as the access-key mark, as Qt shows it.
QString Caption(const std::string& caption) { return ToQ(caption); }

// A check box's or option's caption broken into lines at its spaces where it is too wide for
// one line and the button is high enough for more; as it stands otherwise.
QString FittedCaption(const QAbstractButton& button, const std::string& caption) {
    const QString text = Caption(caption);
    const QFontMetrics metrics(button.font());
    const int room = button.width() - button.iconSize().width() - 12;
    if (room <= 0 || metrics.horizontalAdvance(text) <= room || button.height() < 2 * metrics.lineSpacing())
        return text;
    QStringList lines;
    for (const QString& word : text.split(' ')) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + ' ' + word) <= room)
            lines.back() += ' ' + word;
        else
            lines << word;
    }
    return lines.join('\n');
}

// The width a button was given on its form, before any widening for its caption.
constexpr const char* kLaidOutWidth = "laidOutWidth";

// A button is never narrower than its caption with a small margin on each side: the forms'
// widths were chosen for a narrower font, so a long caption ("Previous Material") would be cut.
// It widens about its own centre, within its parent, and its neighbours keep their places; a
// screen that moves its buttons moves them as they are.
void FitButtonToCaption(QPushButton& button) {
    const QVariant laidOut = button.property(kLaidOutWidth);
    if (!laidOut.isValid()) return;
    const QFontMetrics metrics(button.font());
    int need = 0;
    for (const QString& line : button.text().remove('&').split('\n'))
        need = std::max(need, metrics.horizontalAdvance(line) + 12);
    const int room = button.parentWidget() ? button.parentWidget()->width() : button.width();
    const int width = std::min(std::max(need, laidOut.toInt()), std::max(room, laidOut.toInt()));
    if (width == button.width()) return;
    const int left = std::clamp(button.geometry().center().x() - (width - 1) / 2, 0, std::max(room - width, 0));
    button.setGeometry(left, button.y(), width, button.height());
}

}  // namespace

DataEntryView::DataEntryView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : host_(host), model_(std::move(model)) {
    setWindowTitle(ToQ(std::string(model_->Caption())));
    // The forms were laid out in twips for an 8-point sans-serif font; a larger font would not
    // fit the buttons and boxes at their positions.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    setFixedSize(ScreenSize());
}

DataEntryView::~DataEntryView() = default;

Session& DataEntryView::session() { return model_->session(); }

void DataEntryView::Bind(const std::string& name, QWidget* widget) {
    widgets_[name] = widget;
    names_[widget] = name;
    widget->setObjectName(ToQ(name));
}

QWidget* DataEntryView::Widget(const std::string& name) const {
    auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second;
}

std::string DataEntryView::NameOf(const QObject* widget) const {
    auto it = names_.find(widget);
    return it == names_.end() ? std::string() : it->second;
}

QLineEdit* DataEntryView::AddTextBox(const std::string& name, int x, int y, int w, int h, QWidget* parent) {
    auto* edit = new QLineEdit(parent ? parent : this);
    edit->setGeometry(Px(x), Px(y), Px(w), Px(h) + 4);
    Bind(name, edit);
    connect(edit, &QLineEdit::textEdited, this, [this, name](const QString& text) {
        if (detached_ || rendering_) return;
        std::string focus = model_->TextEdited(name, BytesFromQ(text));
        Render();
        if (!focus.empty()) FocusControl(focus);
    });
    return edit;
}

QLabel* DataEntryView::AddLabel(const std::string& name, int x, int y, int w, int h, QWidget* parent) {
    auto* label = new QLabel(parent ? parent : this);
    label->setGeometry(Px(x), Px(y), Px(w), Px(h));
    Bind(name, label);
    return label;
}

QLabel* DataEntryView::AddCaption(const QString& caption, int x, int y, int w, int h, QWidget* parent) {
    auto* label = new QLabel(caption, parent ? parent : this);
    label->setGeometry(Px(x), Px(y), Px(w), Px(h));
    return label;
}

QRadioButton* DataEntryView::AddOption(const std::string& name, int x, int y, int w, int h, QWidget* parent) {
    auto* option = new QRadioButton(parent ? parent : this);
    // The model keeps one option of a group selected; Qt's own exclusivity is switched off so
    // that the model can set every state.
    option->setAutoExclusive(false);
    option->setGeometry(Px(x), Px(y), Px(w), Px(h));
    Bind(name, option);
    connect(option, &QRadioButton::clicked, this, [this, name] { Clicked(name); });
    return option;
}

QCheckBox* DataEntryView::AddCheckBox(const std::string& name, int x, int y, int w, int h, QWidget* parent) {
    auto* box = new QCheckBox(parent ? parent : this);
    box->setGeometry(Px(x), Px(y), Px(w), Px(h));
    Bind(name, box);
    connect(box, &QCheckBox::clicked, this, [this, name] { Clicked(name); });
    return box;
}

QComboBox* DataEntryView::AddComboBox(const std::string& name, int x, int y, int w, int h, QWidget* parent) {
    auto* combo = new QComboBox(parent ? parent : this);
    combo->setGeometry(Px(x), Px(y), Px(w), Px(h) + 4);
    Bind(name, combo);
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this, name](int index) {
        if (detached_ || rendering_) return;
        model_->UserSelectItem(name, index);
        Render();
    });
    return combo;
}

QRadioButton* DataEntryView::AddTab(const std::string& name, int x, int y, int w, int h, std::function<void()> pick) {
    static const char* kTabStyle =
        "QRadioButton { border: 1px solid #8a8a8a; border-bottom: none; border-top-left-radius: 4px;"
        " border-top-right-radius: 4px; padding: 2px 10px; background: #c4c4c4; color: #404040; }"
        "QRadioButton:checked { background: #f4f4f4; color: black; }"
        "QRadioButton::indicator { image: none; border: none; background: transparent; width: 0px; height: 0px;"
        " margin: 0px; }";
    QRadioButton* tab = AddOption(name, x, y, w, h);
    tab->setStyleSheet(kTabStyle);
    tabs_.push_back(name);
    disconnect(tab, &QRadioButton::clicked, this, nullptr);
    connect(tab, &QRadioButton::clicked, this, [this, pick = std::move(pick)] {
        if (detached_) return;
        pick();
        Render();
    });
    return tab;
}

QGroupBox* DataEntryView::AddFrame(const std::string& name, int x, int y, int w, int h, QWidget* parent) {
    auto* frame = new QGroupBox(parent ? parent : this);
    frame->setGeometry(Px(x), Px(y), Px(w), Px(h));
    Bind(name, frame);
    return frame;
}

QPushButton* DataEntryView::AddButton(const std::string& name, int x, int y, int w, int h, QWidget* parent) {
    auto* button = new QPushButton(parent ? parent : this);
    button->setGeometry(Px(x), Px(y), Px(w), Px(h));
    button->setProperty(kLaidOutWidth, button->width());
    button->setAutoDefault(false);
    Bind(name, button);
    return button;
}

void DataEntryView::AddButtonRow() {
    struct Slot {
        const char* name;
        int x;
        void (DataEntryView::*action)();
    };
    const Slot row[] = {
        {"cmdNext", 120, &DataEntryView::PressNext},      {"cmdPrevious", 1680, &DataEntryView::PressPrevious},
        {"cmdHome", 3240, &DataEntryView::PressHome},     {"cmdHelp", 4800, &DataEntryView::PressHelp},
        {"cmdPlot", 6360, &DataEntryView::PressPlot},
        // The output options screen names its Help button so.
        {"Command3", 4800, &DataEntryView::PressHelp},
    };
    for (const Slot& s : row) {
        if (!model_->Find(s.name)) continue;
        QPushButton* b = AddButton(s.name, s.x, 5040);
        auto action = s.action;
        connect(b, &QPushButton::clicked, this, [this, action] {
            if (!detached_) (this->*action)();
        });
    }
}

std::vector<std::string> DataEntryView::WithButtonRow(std::vector<std::string> fields) {
    for (const char* button :
         {"cmdNext", "cmdPrevious", "cmdHome", "cmdHelp", "Command3", "cmdPlot"})
        fields.emplace_back(button);
    return fields;
}

void DataEntryView::AddIdAndComments(const std::string& idName, const std::string& idLabel, int idWidth,
                                     int commentLines, int top) {
    AddLabel(idLabel, 360, top + 30, 1300);
    AddTextBox(idName, 1680, top, idWidth);
    FitIdBox(idName);
    AddLabel("lblComments", 360, top + 570, 1300);
    for (int i = 0; i < commentLines; ++i) AddTextBox(Indexed("txtComments", i), 360, top + 840 + i * 390, 7095);
}

void DataEntryView::FitIdBox(const std::string& name) {
    auto* edit = qobject_cast<QLineEdit*>(Widget(name));
    const Control* control = model_->Find(name);
    if (!edit || !control || control->maxLength <= 0) return;
    // The room a line edit gives its text: the frame and the text margins as its style lays
    // them out around a text of the given width, plus the cursor after the last character.
    const QFontMetrics metrics(edit->font());
    const QString widest(control->maxLength, QChar('W'));
    const QMargins margins = edit->textMargins();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const int text =
        metrics.horizontalAdvance(widest) + 2 * 2 + 1 + margins.left() + margins.right();
    const int need =
        edit->style()
            ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, edit->height()), edit)
            .width();
    const int room = edit->parentWidget() ? edit->parentWidget()->width() - edit->x() : need;
    if (edit->width() < need)
        edit->resize(std::min(need, std::max(room, edit->width())), edit->height());
}

void DataEntryView::RefreshOnActivation(std::function<void()> refresh) {
    if (QMdiArea* area = host_.area())
        connect(area, &QMdiArea::subWindowActivated, this, [this, refresh](QMdiSubWindow* sub) {
            if (!Detached() && sub && sub->widget() == this) refresh();
        });
}

void DataEntryView::Finish() {
    for (auto& [name, widget] : widgets_) widget->installEventFilter(this);
    Render();
}

void DataEntryView::Render() {
    if (detached_) return;
    rendering_ = true;
    for (auto& [name, widget] : widgets_) {
        const Control* c = model_->Find(name);
        if (!c) continue;
        if (widget->isHidden() == c->visible) widget->setVisible(c->visible);
        if (widget->isEnabled() != c->enabled) widget->setEnabled(c->enabled);
        switch (c->kind) {
            case ControlKind::TextBox:
                if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                    QString text = BytesToQ(c->text);
                    // A text longer than the box takes when typed (a record's value shown in
                    // another unit, say) is shown whole; typing still stops at its length.
                    const int room = std::max(c->maxLength, static_cast<int>(text.size()));
                    if (c->maxLength > 0 && edit->maxLength() != room) edit->setMaxLength(room);
                    if (edit->text() != text) edit->setText(text);
                }
                break;
            case ControlKind::Label:
                if (auto* label = qobject_cast<QLabel*>(widget))
                    if (label->text() != ToQ(c->caption)) label->setText(ToQ(c->caption));
                break;
            case ControlKind::Option:
            case ControlKind::CheckBox:
                if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                    const QString caption = FittedCaption(*button, c->caption);
                    if (button->text() != caption) button->setText(caption);
                    if (button->isChecked() != c->value) button->setChecked(c->value);
                }
                break;
            case ControlKind::ComboBox:
                if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                    QStringList items;
                    for (const std::string& item : c->items) items << ToQ(item);
                    QStringList current;
                    for (int i = 0; i < combo->count(); ++i) current << combo->itemText(i);
                    if (current != items) {
                        combo->clear();
                        combo->addItems(items);
                    }
                    if (combo->currentIndex() != c->listIndex) combo->setCurrentIndex(c->listIndex);
                }
                break;
            case ControlKind::Frame:
                if (auto* frame = qobject_cast<QGroupBox*>(widget))
                    if (frame->title() != ToQ(c->caption)) frame->setTitle(ToQ(c->caption));
                break;
            case ControlKind::Button:
                if (auto* button = qobject_cast<QPushButton*>(widget))
                    if (button->text() != Caption(c->caption)) button->setText(Caption(c->caption));
                break;
            default:
                break;
        }
    }
    for (const std::string& name : tabs_)
        if (auto* tab = qobject_cast<QRadioButton*>(Widget(name)))
            tab->setFocusPolicy(tab->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    // A screen whose caption follows its layout (the conduit's type, the hydrograph's slot).
    const QString title = ToQ(std::string(model_->Caption()));
    if (windowTitle() != title) {
        setWindowTitle(title);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->setWindowTitle(title);
    }
    AfterRender();
    for (auto& [name, widget] : widgets_)
        if (auto* button = qobject_cast<QPushButton*>(widget)) FitButtonToCaption(*button);
    rendering_ = false;
}

void DataEntryView::OnActivated() {
    if (detached_) return;
    std::string focus = model_->Activate();
    Render();
    if (!focus.empty()) FocusControl(focus);
}

bool DataEntryView::FocusControl(const std::string& name) {
    QWidget* w = Widget(name);
    if (!w || detached_ || !model_->CanFocus(name)) return false;
    if (!w->isVisible() || !w->isEnabled()) return false;
    w->setFocus(Qt::OtherFocusReason);
    return true;
}

void DataEntryView::SetTabOrder(const std::vector<std::string>& names) {
    QWidget* previous = nullptr;
    for (const std::string& name : names) {
        QWidget* w = Widget(name);
        if (!w) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

std::string DataEntryView::PrepareFieldAtFault(const FieldPlace& place, int row) {
    if (detached_) return {};
    // The screen may show other values now (a material brought forward): its tables are drawn
    // afresh.
    for (GridCellEditor* grid : findChildren<GridCellEditor*>()) grid->Refresh();
    for (const std::string& name : place.controls) {
        model_->RevealControl(name);
        Render();
        QWidget* w = Widget(name);
        if (!w || !w->isVisible() || !w->isEnabled() || !model_->CanFocus(name)) continue;
        auto* grid = w->findChild<GridCellEditor*>();
        if (!grid) return name;
        int r = place.gridRow;
        int c = place.gridCol;
        if (r > 0 || model_->CellAtFault(name, row, r, c)) {
            GridModel& cells = grid->Grid();
            cells.row = cells.rowSel = r;
            cells.col = cells.colSel = c;
            grid->Editing().SelectionChanged();
            grid->Refresh();
        }
        return name;
    }
    return {};
}

void DataEntryView::Beep() { session().messages().Beep(); }

bool DataEntryView::RunLeave(const std::string& name) {
    if (inLeave_ || detached_) return true;
    inLeave_ = true;
    LeaveOutcome out = model_->Leave(name);
    Render();
    if (out.failed()) {
        session().messages().Show(out.title, out.message, MessageIcon::Exclamation, MessageButtons::Ok);
        if (!out.focus.empty()) FocusControl(out.focus);
    } else if (!out.focus.empty()) {
        FocusControl(out.focus);
    }
    inLeave_ = false;
    return !out.failed();
}

void DataEntryView::FocusLeft(const std::string& name, const QFocusEvent& event) {
    const Qt::FocusReason reason = event.reason();
    // A message box or another window taking the focus is not the user leaving the box.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    // The focus is already where it went.
    QWidget* taker = QApplication::focusWidget();
    const bool pressed = (reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason) &&
                         qobject_cast<QAbstractButton*>(taker) && !NameOf(taker).empty();
    if (RunLeave(name) || !pressed) return;
    // A press that took the focus from a refused value ends there, by the mouse or by the
    // access key: the button is not clicked (the message box would take the mouse's release and
    // leave the button drawn down). The mark lasts while the press is being delivered.
    refusedPress_ = taker;
    QTimer::singleShot(0, this, [this] { refusedPress_ = nullptr; });
}

bool DataEntryView::PressRefused(const QObject* button) {
    if (!refusedPress_ || refusedPress_ != button) return false;
    refusedPress_ = nullptr;
    return true;
}

bool DataEntryView::PressByAccessKey(QAbstractButton& button) {
    // Qt clicks a button by its access key without moving the focus; a mouse press gives the
    // button the focus first, which runs the leave rule of the box it comes from. So does the
    // key, before the button's own action.
    if (!button.isEnabled() || !(button.focusPolicy() & Qt::ClickFocus)) return false;
    button.setFocus(Qt::ShortcutFocusReason);
    return PressRefused(&button) || detached_;
}

void DataEntryView::Clicked(const std::string& name) {
    if (detached_ || rendering_) return;
    std::string focus = model_->Click(name);
    Render();
    if (!focus.empty()) FocusControl(focus);
}

bool DataEntryView::eventFilter(QObject* watched, QEvent* event) {
    if (detached_) return QWidget::eventFilter(watched, event);
    const std::string name = NameOf(watched);
    if (name.empty()) return QWidget::eventFilter(watched, event);
    const Control* control = model_->Find(name);
    if (!control) return QWidget::eventFilter(watched, event);

    if (event->type() == QEvent::Shortcut) {
        // A button's access key (an ambiguous one only moves the focus, which runs the leave
        // rules on its own).
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button && !static_cast<QShortcutEvent*>(event)->isAmbiguous() && PressByAccessKey(*button))
            return true;
    } else if (event->type() == QEvent::MouseButtonPress && PressRefused(watched)) {
        return true;
    }

    if (event->type() == QEvent::KeyPress && control->kind != ControlKind::Button) {
        // A screen's default button takes Enter and its cancel button Esc, wherever the focus is.
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const std::string button = enter                          ? model_->DefaultButton()
                                   : key->key() == Qt::Key_Escape ? model_->CancelButton()
                                                                  : std::string();
        if (!button.empty()) {
            if (auto* b = qobject_cast<QPushButton*>(Widget(button))) b->click();
            return true;
        }
    }

    if (control->kind == ControlKind::TextBox) {
        auto* edit = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::FocusIn) {
            const FieldRule* rule = model_->RuleOf(name);
            int select = rule ? rule->selectOnFocus : -1;
            // Deferred, so that a mouse click that brought the focus does not undo it.
            QTimer::singleShot(0, edit, [edit, select] {
                if (!edit->hasFocus()) return;
                int length = static_cast<int>(edit->text().size());
                edit->setSelection(0, select < 0 ? length : std::min(select, length));
            });
        } else if (event->type() == QEvent::FocusOut) {
            FocusLeft(name, *static_cast<QFocusEvent*>(event));
        } else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            char ch = 0;
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Escape)
                return false;  // focus moves and the cancel key belong to the window
            // Delete is an editing key like the cursor keys, though it carries a character.
            if (key->key() == Qt::Key_Delete) return false;
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                ch = '\r';
            } else if (key->key() == Qt::Key_Backspace) {
                ch = '\b';
            } else if (!key->text().isEmpty()) {
                // A character outside ASCII stands as DEL, which only the boxes that take every
                // key accept.
                QChar q = key->text().at(0);
                ch = q.unicode() < 128 ? static_cast<char>(q.unicode()) : '\x7f';
            } else {
                return false;  // cursor and editing keys are the box's own
            }
            KeyOutcome out = model_->KeyPress(name, ch);
            if (out.beep) {
                Beep();
                return true;
            }
            if (out.runLeave) {
                RunLeave(name);
                return true;
            }
            if (!out.focus.empty()) {
                Render();
                FocusControl(out.focus);
                return true;
            }
            return !out.accepted;
        }
    } else if (control->kind == ControlKind::Option || control->kind == ControlKind::CheckBox ||
               control->kind == ControlKind::ComboBox) {
        if (event->type() == QEvent::FocusOut && control->kind == ControlKind::ComboBox) {
            // A list applies its choice to the layout when it is left.
            FocusLeft(name, *static_cast<QFocusEvent*>(event));
        }
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                std::string next = model_->EnterOn(name);
                Render();
                if (!next.empty()) FocusControl(next);
                return true;
            }
        }
    } else if (control->kind == ControlKind::Button) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                static_cast<QPushButton*>(watched)->click();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DataEntryView::Leave(LeaveBy by) {
    if (detached_) return;
    host_.Leave(*this, by);
}

void DataEntryView::PressNext() { Leave(LeaveBy::Next); }
void DataEntryView::PressPrevious() { Leave(LeaveBy::Previous); }
void DataEntryView::PressHome() { Leave(LeaveBy::Home); }

void DataEntryView::PressHelp() {
    if (detached_) return;
    session().help().ShowTopic(model_->HelpTopic());
}

bool DataEntryView::HandleClose() {
    if (detached_ || session().project.UnloadingForms) return true;
    host_.CloseRequested(*this);
    return false;
}

}  // namespace korva
