#include "qt/FormPeer.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "qt/PeerRegistry.h"
#include "ui/Menus.h"

namespace nmqt {
namespace {

constexpr int kMenuBarHeight = 20;

void addItems(QWidget* target, ui::TMenuItem& parent, FormPeer& peer) {
    for (int i = 0; i < parent.Count(); ++i) {
        ui::TMenuItem& item = parent.Items(i);
        if (!item.visible()) continue;
        if (item.caption() == "-") {
            if (auto* menu = qobject_cast<QMenu*>(target)) menu->addSeparator();
            continue;
        }
        QString text = toQString(item.caption());
        if (item.Count() > 0) {
            auto* sub = new QMenu(text, target);
            sub->setObjectName(toQString(item.name()));
            sub->setEnabled(item.enabled());
            addItems(sub, item, peer);
            if (auto* bar = qobject_cast<QMenuBar*>(target)) bar->addMenu(sub);
            else static_cast<QMenu*>(target)->addMenu(sub);
            continue;
        }
        // The shortcut is shown beside the caption; the model runs it (see the key filter).
        if (item.shortCut()) text += "\t" + toQString(ui::ShortCutToText(item.shortCut()));
        auto* action = new QAction(text, target);
        action->setObjectName(toQString(item.name()));
        action->setEnabled(item.enabled());
        action->setCheckable(item.checked());
        action->setChecked(item.checked());
        ui::Ref<ui::TMenuItem> ref(&item);
        QObject::connect(action, &QAction::triggered, [&peer, ref] {
            if (ref) userAction([&peer, ref] { peer.automation().click(*ref); });
        });
        target->addAction(action);
    }
}

}  // namespace

std::vector<FormPeer*>& formPeers() {
    static std::vector<FormPeer*> list;
    return list;
}

FormPeer::FormPeer(ui::Form& form) : WidgetPeer(form, new QWidget(nullptr)), form_(form) {
    client_ = new QWidget(widget());
    client_->setObjectName(toQString(form.name()) + "_client");
    client_->setAutoFillBackground(true);
    widget()->setAutoFillBackground(true);
    formPeers().push_back(this);
}

FormPeer::~FormPeer() {
    auto& list = formPeers();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The window goes before the host's window that holds it, whose children it is part of.
    if (QWidget* w = widget()) {
        w->removeEventFilter(this);
        w->blockSignals(true);
        delete w;
    }
}

ui::WindowHandle FormPeer::nativeHandle() {
    return static_cast<ui::WindowHandle>(widget()->winId());
}

int FormPeer::menuHeight() const {
    return form_.menu() ? kMenuBarHeight : 0;
}

void FormPeer::syncAll() {
    Syncing guard(*this);
    applyFlags();
    rebuildMenu();
    WidgetPeer::syncAll();
    applyParentWindow();
}

void FormPeer::applyTabOrder() {
    // The form's own order: each parent's windowed children by TabOrder, depth first. The
    // model moves the focus on Tab itself; the screen's order matters where a control keeps
    // Tab (a grid) and leaves it at its end.
    std::vector<QWidget*> order;
    std::function<void(const ui::WinControl&)> collect = [&](const ui::WinControl& parent) {
        for (ui::WinControl* child : parent.tabList()) {
            if (WidgetPeer* peer = peerOf(child); peer && peer->widget() && peer->widget()->focusPolicy() != Qt::NoFocus)
                order.push_back(peer->widget());
            collect(*child);
        }
    };
    collect(form_);
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void FormPeer::applyFlags() {
    // A form that a host embeds stays a window of its own inside the host's: changing it to a
    // child widget would make a new native window, and the host holds the id of this one.
    Qt::WindowFlags flags = Qt::Window;
    switch (form_.borderStyle()) {
    case ui::bsNone: flags |= Qt::FramelessWindowHint; break;
    case ui::bsDialog:
    case ui::bsSingle:
    case ui::bsToolWindow: flags |= Qt::MSWindowsFixedSizeDialogHint; [[fallthrough]];
    default:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (form_.borderIcons().contains(ui::biSystemMenu)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (form_.borderIcons().contains(ui::biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
        if (form_.borderIcons().contains(ui::biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
        break;
    }
    bool shown = widget()->isVisible();
    if (widget()->windowFlags() != flags) {
        widget()->setWindowFlags(flags);
        if (shown) widget()->show();
    }
}

void FormPeer::rebuildMenu() {
    if (menuBar_) delete menuBar_.data();
    if (ui::TMainMenu* menu = form_.menu()) {
        menuBar_ = new QMenuBar(widget());
        menuBar_->setObjectName(toQString(menu->name()));
        menuBar_->setNativeMenuBar(false);
        addItems(menuBar_, menu->items(), *this);
        menuBar_->show();
    }
    applyBounds();
}

void FormPeer::applyBounds() {
    int menu = menuHeight();
    int width = form_.clientWidth();
    int height = form_.clientHeight();
    if (menuBar_) menuBar_->setGeometry(0, 0, width, menu);
    client_->setGeometry(0, menu, width, height);
    QWidget* w = widget();
    bool fixed = form_.borderStyle() != ui::bsSizeable && form_.borderStyle() != ui::bsSizeToolWin &&
                 !form_.parentWindow() && form_.borderStyle() != ui::bsNone;
    if (fixed) w->setFixedSize(width, height + menu);
    else w->resize(width, height + menu);
    if (form_.parentWindow()) {
        w->move(form_.left(), form_.top());
    } else if (!placed_) {
        switch (form_.position()) {
        case ui::poScreenCenter:
        case ui::poDesktopCenter:
        case ui::poMainFormCenter:
        case ui::poOwnerFormCenter:
            if (QScreen* screen = QGuiApplication::primaryScreen()) {
                QRect area = screen->availableGeometry();
                w->move(area.center() - QPoint(width / 2, (height + menu) / 2));
            }
            break;
        case ui::poDesigned: w->move(form_.left(), form_.top()); break;
        default: break;
        }
    }
}

void FormPeer::applyText() {
    widget()->setWindowTitle(toQString(form_.caption()));
}

void FormPeer::applyColor() {
    WidgetPeer::applyColor();
    client_->setPalette(widget()->palette());
}

void FormPeer::applyVisible() {
    QWidget* w = widget();
    if (!form_.visible()) {
        w->hide();
        return;
    }
    // A modal form blocks the others until it closes.
    w->setWindowModality(form_.modal() ? Qt::ApplicationModal : Qt::NonModal);
    applyBounds();
    placed_ = true;
    applyTabOrder();
    w->show();
    // The offscreen platform has no stacking of windows to change.
    if (!form_.parentWindow() && QGuiApplication::platformName() != "offscreen") {
        w->raise();
        w->activateWindow();
    }
    applyFocus();
}

void FormPeer::applyFocus() {
    ui::WinControl* active = form_.activeControl();
    WidgetPeer* peer = peerOf(active);
    if (peer && peer->widget() && widget()->isVisible()) {
        Syncing guard(*this);
        peer->widget()->setFocus(Qt::OtherFocusReason);
    }
}

void FormPeer::applyParentWindow() {
    applyFlags();
    // The offscreen platform has no windows of other programs to go into.
    ui::WindowHandle parent = form_.parentWindow();
    if (parent && QGuiApplication::platformName() != "offscreen") {
        // The host's frame is a native window of its own (of this process or another): the
        // form's window goes inside it, as the original platform's SetParent does.
        widget()->winId();
        std::unique_ptr<QWindow> host(QWindow::fromWinId(static_cast<WId>(parent)));
        if (host) {
            widget()->windowHandle()->setParent(host.get());
            host_ = std::move(host);
        }
    }
    applyBounds();
    applyVisible();
}

void FormPeer::applyOther(ui::Change what) {
    switch (what) {
    case ui::Change::Focus: applyFocus(); break;
    case ui::Change::Items: rebuildMenu(); break;
    case ui::Change::ParentWindow: applyParentWindow(); break;
    case ui::Change::Style: applyFlags(); applyBounds(); break;
    default: break;
    }
}

bool FormPeer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget()) {
        if (event->type() == QEvent::Close) {
            // The model decides whether the form closes; its peer then hides the window.
            event->ignore();
            ui::Ref<ui::Form> form(&form_);
            userAction([form] {
                if (form) ui::application().deliver(form.get(), [form] { form->Close(); });
            });
            return true;
        }
        if (event->type() == QEvent::Resize && !syncing() && widget()->isWindow() && form_.visible()) {
            // The user resized the window: the model takes the new client size.
            auto* resize = static_cast<QResizeEvent*>(event);
            int width = resize->size().width();
            int height = resize->size().height() - menuHeight();
            if (width != form_.clientWidth() || height != form_.clientHeight()) {
                userAction([this, width, height] {
                    form_.setClientWidth(width);
                    form_.setClientHeight(height);
                });
            }
        }
    }
    return WidgetPeer::eventFilter(watched, event);
}

namespace {
const PeerRegistrar<ui::Form, FormPeer> kFormPeer(2);
}  // namespace

}  // namespace nmqt
