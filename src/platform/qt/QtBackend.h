#pragma once
// The Qt backend: the application object of Qt, the peers, the dialogs, the event loop and the
// keyboard's Tab, default, cancel and shortcut keys, which go to the model's form.

#include <QApplication>
#include <memory>

#include "qt/QtDialogs.h"
#include "ui/Native.h"

namespace nmqt {

class KeyFilter;

class QtBackend : public ui::NativeBackend {
public:
    QtBackend();
    ~QtBackend() override;

    std::unique_ptr<ui::ControlPeer> createPeer(ui::Control& control) override;
    ui::DialogService& dialogs() override { return dialogs_; }
    void run(const std::function<bool()>& done) override;
    void processEvents() override;
    void screenCursorChanged() override;
    void menuChanged(ui::Component& menu) override;
    bool savePicture(ui::Control& control, const std::string& file) override;
    bool saveMessageBoxPicture(const std::string& text, const std::string& caption, int flags,
                               const std::string& file) override;

private:
    std::unique_ptr<QApplication> ownApplication_;
    std::unique_ptr<KeyFilter> keys_;
    QtDialogs dialogs_;
    bool overrideCursor_ = false;
};

}  // namespace nmqt
