#pragma once
// A form's window: a top-level widget with the main menu's bar and a client area that holds
// the form's controls. A form that a host embeds (ParentWindow set) becomes a child of that
// host's native window.

#include <QMenuBar>
#include <QPointer>
#include <QWindow>
#include <memory>

#include "qt/WidgetPeer.h"
#include "ui/Forms.h"

namespace nmqt {

class FormPeer : public WidgetPeer {
public:
    explicit FormPeer(ui::Form& form);
    ~FormPeer() override;

    ui::Form& form() const { return form_; }
    QWidget* container() const override { return client_.data(); }
    ui::WindowHandle nativeHandle() override;
    void syncAll() override;
    // Builds the menu bar again from the model's main menu.
    void rebuildMenu();
    // Gives the native focus to the model's focused control.
    void applyFocus();
    // The screen's focus chain in the form's tab order.
    void applyTabOrder();

protected:
    void applyBounds() override;
    void applyText() override;
    void applyVisible() override;
    void applyColor() override;
    void applyOther(ui::Change what) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int menuHeight() const;
    void applyFlags();
    void applyParentWindow();

    ui::Form& form_;
    QPointer<QWidget> client_;
    QPointer<QMenuBar> menuBar_;
    // The host's window that holds this one, while the form is embedded.
    std::unique_ptr<QWindow> host_;
    bool placed_ = false;
};

// Every form peer alive, for the backend's menu and cursor changes.
std::vector<FormPeer*>& formPeers();

}  // namespace nmqt
