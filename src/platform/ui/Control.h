#pragma once
// Controls: components with a place on a parent window, a size, a state (enabled, visible,
// colour, font, hint) and the user events. Windowed controls hold other controls, take part in
// the tab order, take the keyboard focus and have a window handle.
//
// As on the platform, the form owns every component of its definition and frees them; the
// parent only shows them. A control keeps a plain pointer to its parent and the parent a list
// of its children; each side unhooks itself from the other when it goes.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Component.h"
#include "ui/Graphics.h"
#include "ui/Native.h"
#include "ui/Types.h"

namespace ui {

class Control;
class WinControl;
class Form;
class TPopupMenu;

// Size limits of a control; a limit of 0 or below is no limit. A control that is larger or
// smaller than a new limit is resized to it at once.
class SizeConstraints {
public:
    explicit SizeConstraints(Control& control) : control_(control) {}
    SizeConstraints(const SizeConstraints&) = delete;
    SizeConstraints& operator=(const SizeConstraints&) = delete;

    int maxHeight() const { return maxHeight_; }
    int maxWidth() const { return maxWidth_; }
    int minHeight() const { return minHeight_; }
    int minWidth() const { return minWidth_; }
    void setMaxHeight(int value);
    void setMaxWidth(int value);
    void setMinHeight(int value);
    void setMinWidth(int value);

    int constrainWidth(int width) const;
    int constrainHeight(int height) const;

private:
    Control& control_;
    int maxHeight_ = 0;
    int maxWidth_ = 0;
    int minHeight_ = 0;
    int minWidth_ = 0;
};

class Control : public Component {
public:
    NM_COMPONENT_CLASS(TControl)
    Control();
    ~Control() override;

    WinControl* parent() const { return parent_; }
    // Moves the control to the end of the new parent's children; null takes it off its parent.
    void setParent(WinControl* parent);
    // The form at the top of the parent chain (the control itself when it is a form without a
    // parent), or null.
    Form* parentForm() const;

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int value) { SetBounds(value, top_, width_, height_); }
    void setTop(int value) { SetBounds(left_, value, width_, height_); }
    void setWidth(int value) { SetBounds(left_, top_, value, height_); }
    void setHeight(int value) { SetBounds(left_, top_, width_, value); }
    // Keeps the size within the constraints; a change of size raises OnResize.
    virtual void SetBounds(int left, int top, int width, int height);
    SizeConstraints& constraints() { return constraints_; }
    const SizeConstraints& constraints() const { return constraints_; }

    Align align() const { return align_; }
    void setAlign(Align align) {
        align_ = align;
        notifyPeer(Change::Bounds);
    }
    Anchors anchors() const { return anchors_; }
    void setAnchors(Anchors anchors) { anchors_ = anchors; }

    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) {
        enabled_ = enabled;
        notifyPeer(Change::Enabled);
    }
    bool visible() const { return visible_; }
    virtual void setVisible(bool visible) {
        visible_ = visible;
        notifyPeer(Change::Visible);
    }
    void Show() { setVisible(true); }
    void Hide() { setVisible(false); }
    // Visible, and every parent up to the form (the form included) visible too.
    bool showing() const;
    // Enabled, and every parent up to the form (the form included) enabled too.
    bool enabledInChain() const;

    // The parent's colour while ParentColor is set; setting a colour clears ParentColor.
    rtl::Color color() const;
    void setColor(rtl::Color color);
    bool parentColor() const { return parentColor_; }
    void setParentColor(bool value) {
        parentColor_ = value;
        notifyPeerTree(Change::Color);
    }

    // Caption and Text are one text, as on the platform.
    const std::string& caption() const { return text_; }
    void setCaption(std::string caption) { setText(std::move(caption)); }
    const std::string& text() const { return text_; }
    virtual void setText(std::string text) {
        text_ = std::move(text);
        notifyPeer(Change::Text);
    }

    const std::string& hint() const { return hint_; }
    void setHint(std::string hint) {
        hint_ = std::move(hint);
        notifyPeer(Change::Hint);
    }
    // The parent's while ParentShowHint is set; setting it clears ParentShowHint.
    bool showHint() const;
    void setShowHint(bool value);
    bool parentShowHint() const { return parentShowHint_; }
    void setParentShowHint(bool value) {
        parentShowHint_ = value;
        notifyPeerTree(Change::Hint);
    }

    // The parent's font while ParentFont is set; setting a font clears ParentFont.
    const Font& font() const;
    void setFont(const Font& font);
    bool parentFont() const { return parentFont_; }
    void setParentFont(bool value) {
        parentFont_ = value;
        notifyPeerTree(Change::Font);
    }

    Cursor cursor() const { return cursor_; }
    void setCursor(Cursor cursor) {
        cursor_ = cursor;
        notifyPeer(Change::Cursor);
    }
    TPopupMenu* popupMenu() const;
    void setPopupMenu(TPopupMenu* menu);
    int helpContext() const { return helpContext_; }
    void setHelpContext(int context) { helpContext_ = context; }

    NotifyEvent OnClick;
    NotifyEvent OnDblClick;
    NotifyEvent OnEnter;
    NotifyEvent OnExit;
    NotifyEvent OnChange;
    NotifyEvent OnMouseEnter;
    NotifyEvent OnMouseLeave;
    KeyPressEvent OnKeyPress;
    KeyEvent OnKeyDown;

    // Raises OnClick, whatever the state: code may click a disabled control.
    virtual void Click();
    virtual void DblClick();
    // A windowed control that is enabled and visible up to its form.
    virtual bool CanFocus() const { return false; }
    // Raises EInvalidOperation "Cannot focus a disabled or invisible window" when it cannot.
    virtual void SetFocus();
    bool Focused() const;
    // The peer paints itself when its state changes; these exist because the module asks
    // for them.
    void Repaint() {}
    void Invalidate() {}
    void Refresh() {}
    void Update() {}

    // The native peer, or null while the control has none (headless, or not shown yet).
    ControlPeer* peer() const { return peer_.get(); }
    // Makes the peer when a backend is installed and there is none yet; a windowed control
    // makes its children's too.
    virtual void ensurePeer();
    // Tells the peer, if there is one, what changed.
    void notifyPeer(Change what) const {
        if (peer_) peer_->changed(what);
    }
    // The same for the control and every control inside it (a parent's font or colour).
    virtual void notifyPeerTree(Change what) const { notifyPeer(what); }
    // Destroys the peer (a windowed control's children's first); the model stays as it is.
    virtual void destroyPeer();

    // What a user's click does: a button clicks, a check box toggles.
    virtual void clickByUser() { Click(); }
    // Whether a click of the mouse gives the control the focus first.
    virtual bool takesFocusOnClick() const { return false; }

    // A property that the definition gave and that the class keeps without acting on it
    // ("ExplicitWidth", "Margins.Left"); null when the definition did not give it.
    const DefValue* keptProperty(std::string_view name) const;

    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;
    void readParent(Component& enclosing) override;
    void loaded() override;

protected:
    // True from the first property a definition gives until the definition is read; events
    // do not fire meanwhile.
    bool reading() const { return reading_; }
    void markReading() { reading_ = true; }
    // Keeps the property when its name is one of `names`; a name ending in '.' keeps every
    // property under it ("Margins.").
    bool keep(std::string_view name, const DefValue& value, std::initializer_list<std::string_view> names);
    // Called after the size changed.
    virtual void resized() {}
    // Called after the size changed by (dw, dh): a windowed control moves and sizes its
    // aligned and anchored children first.
    virtual void sizeChanged(int dw, int dh) { resized(); }
    // Raises an event handler; a null one does nothing.
    void fire(const NotifyEvent& event) {
        if (event) event(this);
    }

private:
    friend class WinControl;
    friend class SizeConstraints;
    void applyConstraints();

    WinControl* parent_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    SizeConstraints constraints_{*this};
    Align align_ = alNone;
    Anchors anchors_{akLeft, akTop};
    bool enabled_ = true;
    bool visible_ = true;
    rtl::Color color_ = rtl::clBtnFace;
    bool parentColor_ = false;
    std::string text_;
    std::string hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    Font font_;
    bool parentFont_ = true;
    Cursor cursor_ = crDefault;
    Ref<TPopupMenu> popupMenu_;
    int helpContext_ = 0;
    bool reading_ = false;
    std::map<std::string, DefValue, std::less<>> kept_;
    std::unique_ptr<ControlPeer> peer_;
};

class WinControl : public Control {
public:
    NM_COMPONENT_CLASS(TWinControl)
    WinControl();
    ~WinControl() override;

    // The children, in creation (z) order.
    const std::vector<Control*>& controls() const { return controls_; }
    std::size_t controlCount() const { return controls_.size(); }
    Control& control(std::size_t index) const { return *controls_.at(index); }
    bool containsControl(const Control& control) const;  // a child, a grandchild...

    // The position among the windowed siblings when tabbing. Setting it moves the control
    // there and renumbers the siblings.
    int tabOrder() const { return tabOrder_; }
    void setTabOrder(int order);
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool value) { tabStop_ = value; }
    // The windowed children in tab order.
    std::vector<WinControl*> tabList() const;

    // The window handle, made on first request; it lives as long as the control.
    WindowHandle Handle();
    bool HandleAllocated() const { return handle_ != 0; }
    // The windowed control of that handle, or null.
    static WinControl* fromHandle(WindowHandle handle);

    NotifyEvent OnResize;

    bool CanFocus() const override;
    void SetFocus() override;
    // A control that keeps the Tab key for itself (a grid) returns true.
    virtual bool wantTabs() const { return false; }

    void ensurePeer() override;
    void notifyPeerTree(Change what) const override;
    void destroyPeer() override;

    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;

protected:
    void resized() override;
    // Aligned children keep their place along their edge (alTop keeps its height and takes
    // the new width, alClient takes both); anchored ones keep their distance to the anchored
    // edges. The definitions give a consistent layout at their own size, so moving by the
    // difference keeps it at every size.
    void sizeChanged(int dw, int dh) override;

private:
    friend class Control;
    std::vector<Control*> controls_;
    int tabOrder_ = -1;
    bool tabStop_ = false;
    WindowHandle handle_ = 0;
};

// The form at the top of the parent chain, as the platform's GetParentForm.
inline Form* GetParentForm(const Control& control) { return control.parentForm(); }

// The keyboard's modifier keys as they are held now (pressed by the automation during a key).
ShiftState keyboardShiftState();
void setKeyboardShiftState(ShiftState state);
// The platform's key state query: negative while the key is held down.
short GetKeyState(int virtualKey);

}  // namespace ui
