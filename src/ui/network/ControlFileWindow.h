// "KORVA Control File" (frmOutput): shows an element's raw record text for reading and
// editing, or an element's piece of the simulator's listing. Raw text goes back into its
// element when the window is left by Exit or its close box.
#pragma once

#include <QPointer>
#include <QWidget>

#include "network/ControlFileWindowModel.h"

class QMdiArea;
class QMdiSubWindow;
class QPlainTextEdit;

namespace korva {

class Session;

class ControlFileWindow : public QWidget {
    Q_OBJECT
  public:
    ControlFileWindow(Session& session, QMdiArea* area);
    ~ControlFileWindow() override;

    ControlFileWindowModel& Model() { return model_; }
    QMdiSubWindow* SubWindow() const { return sub_; }
    QPlainTextEdit* TextBox() const { return text_; }

    // Shown on the screen (not only loaded).
    bool IsShown() const;
    // The schematic's "&KORVA Control File": the element's record text.
    void ShowRawText(int slot);
    // An element's listing; `fileName` as the result views name it.
    void ShowListing(const std::string& fileName, int slot);
    // "E&xit": stores raw text and closes the window.
    void Exit();
    // Closes the window without asking (the program unloading its windows drops raw edits).
    void Unload();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void EnsureLoaded();
    void ShowWindow();
    void Render();

    Session& session_;
    QPointer<QMdiArea> area_;
    QPointer<QMdiSubWindow> sub_;
    QPlainTextEdit* text_ = nullptr;
    ControlFileWindowModel model_;
    bool loaded_ = false;
    bool rendering_ = false;
};

}  // namespace korva
