/*
 * Keeps the model of a window tree, with its geometry, inherited looks, tab order, focus and
 * handles, and passes changes on to optional native peers. State is stored first and the peer told
 * afterwards, so the same code runs headless, where no peer exists. A size change travels from
 * SetBounds through sizeChanged to the children's SetBounds and on down the tree. While a
 * definition is being read, readProperty and readParent hold a reading flag that suspends this
 * layout pass and the renumbering of tab positions until loaded clears it. Parents and children
 * hold plain pointers to each other, so setParent and the destructors must keep both sides in
 * step. Window handles and modifier keys are process-wide.
 */
#include "ui/Control.h"

#include <algorithm>
#include <map>

#include "rtl/Exceptions.h"
#include "rtl/Text.h"
#include "ui/Forms.h"
#include "ui/Menus.h"
#include "ui/Reader.h"

namespace ui {
namespace {

// The process-wide window handles. The table outlives every window, also those that the
// application frees at exit, so it is never destroyed.
struct HandleTable {
    // Holds a control only from its first Handle call until its destructor, which erases the entry
    // so that fromHandle cannot return a freed control.
    std::map<WindowHandle, WinControl*> windows;
    // The next number to try for a control without a usable native id; Handle hands out 0x10010,
    // 0x10014, 0x10018 and so on, skipping numbers already in the table.
    WindowHandle next = 0x10010;
};

HandleTable& handles() {
    static HandleTable* table = new HandleTable;
    return *table;
}

ShiftState& shiftState() {
    static ShiftState state;
    return state;
}

}  // namespace

// The limit is stored before it is applied, because applyConstraints reads it back through
// SetBounds. With a width of 300, setMaxWidth(200) shrinks the control to 200 at once; raising the
// limit later does not bring the 300 back, as the earlier size is not remembered.
void SizeConstraints::setMaxHeight(int value) {
    maxHeight_ = value;
    control_.applyConstraints();
}

void SizeConstraints::setMaxWidth(int value) {
    maxWidth_ = value;
    control_.applyConstraints();
}

void SizeConstraints::setMinHeight(int value) {
    minHeight_ = value;
    control_.applyConstraints();
}

void SizeConstraints::setMinWidth(int value) {
    minWidth_ = value;
    control_.applyConstraints();
}

// The minimum is tested last and so wins over a smaller maximum: with a maximum of 100 and a
// minimum of 120, a width of 150 becomes 100 and then 120.
int SizeConstraints::constrainWidth(int width) const {
    if (maxWidth_ > 0 && width > maxWidth_) width = maxWidth_;
    if (minWidth_ > 0 && width < minWidth_) width = minWidth_;
    return width;
}

int SizeConstraints::constrainHeight(int height) const {
    if (maxHeight_ > 0 && height > maxHeight_) height = maxHeight_;
    if (minHeight_ > 0 && height < minHeight_) height = minHeight_;
    return height;
}

Control::Control() = default;

// The peer goes first, so that setParent finds none to notify. Virtual calls no longer reach
// derived classes here, which is why WinControl's destructor does its own part beforehand.
Control::~Control() {
    destroyPeer();
    setParent(nullptr);
}

void Control::ensurePeer() {
    if (peer_) return;
    if (NativeBackend* backend = nativeBackend()) peer_ = backend->createPeer(*this);
}

void Control::destroyPeer() {
    peer_.reset();
}

// Tab positions in the old parent are not renumbered; tabList only compares them, so a gap does no
// harm to the order.
void Control::setParent(WinControl* parent) {
    if (parent == parent_) return;
    if (parent) {
        // The walk starts at the new parent itself, so it refuses both the control and anything
        // inside it. It runs before any list is touched, so a refusal leaves the tree as it was; a
        // cycle would make the loops up the parent chain endless.
        for (const Control* p = parent; p; p = p->parent_)
            if (p == this) throw EInvalidOperation("A control cannot be its own parent");
    }
    if (parent_) {
        auto& siblings = parent_->controls_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (!parent_) {
        notifyPeer(Change::Parent);
        return;
    }
    parent_->controls_.push_back(this);
    // A control put on a parent that is on the screen shows at once.
    if (parent_->peer()) {
        if (peer_) notifyPeer(Change::Parent);
        else ensurePeer();
    }
    // A windowed control comes last in its new parent's tab order.
    if (auto* self = dynamic_cast<WinControl*>(this)) {
        // Starting at -1 gives the first windowed child position 0. With siblings at 0 and 3 the
        // newcomer gets 4.
        int last = -1;
        for (Control* sibling : parent_->controls_)
            if (auto* w = dynamic_cast<WinControl*>(sibling); w && w != self)
                last = std::max(last, w->tabOrder_);
        self->tabOrder_ = last + 1;
    }
}

// A form placed on another control is passed over in favour of the top of the chain. The result is
// null when that top is not a form.
Form* Control::parentForm() const {
    const Control* top = this;
    while (top->parent_) top = top->parent_;
    return dynamic_cast<Form*>(const_cast<Control*>(top));
}

// The arguments are a request: the size is limited first, and everything after works with the
// limited values, so asking for more than the maximum at maximum size counts as no change.
void Control::SetBounds(int left, int top, int width, int height) {
    width = std::max(0, constraints_.constrainWidth(width));
    height = std::max(0, constraints_.constrainHeight(height));
    bool sized = width != width_ || height != height_;
    bool moved = sized || left != left_ || top != top_;
    // The differences must be taken before the fields are overwritten, since the children are
    // moved by them: going from 200 to 250 wide gives dw = 50.
    const int dw = width - width_;
    const int dh = height - height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (moved) notifyPeer(Change::Bounds);
    // A definition states the children's places for the final size already, so moving them while
    // it is read would shift them a second time.
    if (sized && !reading_) sizeChanged(dw, dh);
}

void Control::applyConstraints() {
    SetBounds(left_, top_, width_, height_);
}

bool Control::showing() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

bool Control::enabledInChain() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->enabled_) return false;
    return true;
}

// The control's own colour is kept while the parent's is shown, and serves as the fallback when
// there is no parent. Fonts and ShowHint work the same way.
rtl::Color Control::color() const {
    return parentColor_ && parent_ ? parent_->color() : color_;
}

void Control::setColor(rtl::Color color) {
    color_ = color;
    parentColor_ = false;
    // The whole subtree is told, because children that inherit the value look it up through this
    // control and have no change of their own to report.
    notifyPeerTree(Change::Color);
}

bool Control::showHint() const {
    return parentShowHint_ && parent_ ? parent_->showHint() : showHint_;
}

void Control::setShowHint(bool value) {
    showHint_ = value;
    parentShowHint_ = false;
    notifyPeerTree(Change::Hint);
}

// The reference may point into an ancestor, so it follows that ancestor's later changes and must
// not be kept beyond its life.
const Font& Control::font() const {
    return parentFont_ && parent_ ? parent_->font() : font_;
}

void Control::setFont(const Font& font) {
    font_ = font;
    parentFont_ = false;
    notifyPeerTree(Change::Font);
}

// Defined here rather than in the header because the reference's cast needs the complete menu
// class. The result turns null when the menu is freed.
TPopupMenu* Control::popupMenu() const {
    return popupMenu_.get();
}

void Control::setPopupMenu(TPopupMenu* menu) {
    popupMenu_ = menu;
}

void Control::Click() {
    fire(OnClick);
}

void Control::DblClick() {
    fire(OnDblClick);
}

void Control::SetFocus() {
    throw EInvalidOperation("Cannot focus a disabled or invisible window");
}

// Compares with the form's active control only; whether the form itself is active is not asked.
bool Control::Focused() const {
    Form* form = parentForm();
    return form && form->activeControl() == this;
}

const DefValue* Control::keptProperty(std::string_view name) const {
    auto it = kept_.find(name);
    return it == kept_.end() ? nullptr : &it->second;
}

// For example "Margins." accepts "Margins.Left", while "HelpType" accepts only itself. A property
// given twice keeps its last value.
bool Control::keep(std::string_view name, const DefValue& value,
                   std::initializer_list<std::string_view> names) {
    for (std::string_view n : names) {
        bool match = n.ends_with('.') ? name.starts_with(n) : name == n;
        if (match) {
            kept_[std::string(name)] = value;
            return true;
        }
    }
    return false;
}

// Properties take effect in the order given, so of Color and ParentColor the later one decides.
// Derived classes try their own names first and end up here; names unknown here go on to
// Component.
bool Control::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    reading_ = true;
    // The first font property starts from the font the control shows now, its parent's.
    auto ownFont = [this]() -> Font& {
        // Copying happens once: with a parent font of height -13, reading only Font.Style yields
        // that height with the new style. Clearing ParentFont makes later font properties add to
        // the same copy.
        if (parentFont_) {
            font_ = font();
            parentFont_ = false;
        }
        return font_;
    };
    if (name == "Left") SetBounds(readInt(value), top_, width_, height_);
    else if (name == "Top") SetBounds(left_, readInt(value), width_, height_);
    else if (name == "Width") SetBounds(left_, top_, readInt(value), height_);
    else if (name == "Height") SetBounds(left_, top_, width_, readInt(value));
    else if (name == "Align") align_ = readEnum<Align>(value);
    else if (name == "Anchors") anchors_ = readSet<Anchor>(value);
    else if (name == "Enabled") setEnabled(value.asBool());
    else if (name == "Visible") setVisible(value.asBool());
    else if (name == "Color") setColor(readColor(value));
    else if (name == "ParentColor") parentColor_ = value.asBool();
    else if (name == "Caption") setText(value.asString());
    else if (name == "Hint") hint_ = value.asString();
    else if (name == "ShowHint") setShowHint(value.asBool());
    else if (name == "ParentShowHint") parentShowHint_ = value.asBool();
    else if (name == "Font.Name") ownFont().name = value.asString();
    else if (name == "Font.Height") ownFont().height = readInt(value);
    else if (name == "Font.Size") ownFont().setSize(readInt(value));
    else if (name == "Font.Style") ownFont().style = readSet<FontStyle>(value);
    else if (name == "Font.Color") ownFont().color = readColor(value);
    else if (name == "Font.Charset") {
        // Charsets are written by name (DEFAULT_CHARSET, ANSI_CHARSET) or by number.
        if (value.kind == DefValue::Kind::Ident) {
            static const std::map<std::string, int, std::less<>> charsets{
                {"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2},
                {"OEM_CHARSET", 255}, {"EASTEUROPE_CHARSET", 238}, {"RUSSIAN_CHARSET", 204}};
            // Upper-casing makes the lookup ignore case. The line after the check relies on
            // invalidPropertyValue not returning, since it reads the entry found.
            auto it = charsets.find(rtl::upperCase(value.text));
            if (it == charsets.end()) invalidPropertyValue(value);
            ownFont().charset = it->second;
        } else {
            ownFont().charset = readInt(value);
        }
    } else if (name == "ParentFont") parentFont_ = value.asBool();
    else if (name == "Cursor") cursor_ = readCursor(value);
    else if (name == "PopupMenu")
        reader.reference<TPopupMenu>(value, [this](TPopupMenu* menu) { setPopupMenu(menu); });
    else if (name == "Constraints.MaxHeight") constraints_.setMaxHeight(readInt(value));
    else if (name == "Constraints.MaxWidth") constraints_.setMaxWidth(readInt(value));
    else if (name == "Constraints.MinHeight") constraints_.setMinHeight(readInt(value));
    else if (name == "Constraints.MinWidth") constraints_.setMinWidth(readInt(value));
    else if (name == "HelpContext") helpContext_ = readInt(value);
    else if (name == "OnClick") reader.bindEvent(OnClick, value);
    else if (name == "OnDblClick") reader.bindEvent(OnDblClick, value);
    else if (name == "OnEnter") reader.bindEvent(OnEnter, value);
    else if (name == "OnExit") reader.bindEvent(OnExit, value);
    else if (name == "OnChange") reader.bindEvent(OnChange, value);
    else if (name == "OnMouseEnter") reader.bindEvent(OnMouseEnter, value);
    else if (name == "OnMouseLeave") reader.bindEvent(OnMouseLeave, value);
    else if (name == "OnKeyPress") reader.bindEvent(OnKeyPress, value);
    else if (name == "OnKeyDown") reader.bindEvent(OnKeyDown, value);
    else if (keep(name, value,
                  {"ExplicitLeft", "ExplicitTop", "ExplicitWidth", "ExplicitHeight", "DesignSize",
                   "Ctl3D", "ParentCtl3D", "DoubleBuffered", "ParentDoubleBuffered", "BiDiMode",
                   "ParentBiDiMode", "DragCursor", "DragKind", "DragMode", "AlignWithMargins",
                   "Margins.", "Padding.", "Font.Pitch", "Font.Quality", "Font.Orientation",
                   "HelpType", "HelpKeyword", "ImeMode", "ImeName", "StyleElements", "Touch.",
                   "AutoSize", "Transparent", "WordWrap", "ParentBackground"})) {
    } else return Component::readProperty(name, value, reader);
    // The empty branch above also arrives here: keep has stored the value as part of its test.
    return true;
}

void Control::readParent(Component& enclosing) {
    reading_ = true;
    auto* parent = dynamic_cast<WinControl*>(&enclosing);
    if (!parent)
        throw rtl::EReadError("Error reading " + (owner() ? owner()->name() : std::string()) +
                              ": the control " + name() + " cannot be placed on " +
                              enclosing.name());
    setParent(parent);
}

void Control::loaded() {
    reading_ = false;
}

WinControl::WinControl() = default;

// Children are only unhooked, not freed, as their owner does that. Without the null parent, a
// child freed later would try to erase itself from this destroyed list.
WinControl::~WinControl() {
    // The children's native windows go before this one's, which would take them along.
    destroyPeer();
    for (Control* child : controls_) child->parent_ = nullptr;
    controls_.clear();
    if (handle_) handles().windows.erase(handle_);
}

bool WinControl::containsControl(const Control& control) const {
    for (const Control* p = control.parent(); p; p = p->parent())
        if (p == this) return true;
    return false;
}

// While reading, the number is stored as given because later siblings may not exist yet.
// Otherwise, with A, B, C at 0, 1, 2, moving C to 0 gives C, A, B; an order of 99 is clamped to
// the end.
void WinControl::setTabOrder(int order) {
    if (reading() || !parent()) {
        tabOrder_ = order;
        return;
    }
    std::vector<WinControl*> list = parent()->tabList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    order = std::clamp(order, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + order, this);
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->tabOrder_ = static_cast<int>(i);
}

std::vector<WinControl*> WinControl::tabList() const {
    std::vector<WinControl*> list;
    for (Control* child : controls_)
        if (auto* w = dynamic_cast<WinControl*>(child)) list.push_back(w);
    // A stable sort leaves children with equal positions in creation order.
    std::stable_sort(list.begin(), list.end(),
                     [](const WinControl* a, const WinControl* b) { return a->tabOrder_ < b->tabOrder_; });
    return list;
}

WindowHandle WinControl::Handle() {
    if (!handle_) {
        auto& table = handles();
        // On the screen a form's handle is its native window's id, which another program
        // (an embedding host) can use.
        WindowHandle native = 0;
        if (nativeBackend() && dynamic_cast<Form*>(this)) {
            ensurePeer();
            if (ControlPeer* p = peer()) native = p->nativeHandle();
        }
        // A native id already in the table is not reused, as overwriting the entry would cut off
        // the other control's lookup.
        if (native && !table.windows.count(native)) {
            handle_ = native;
        } else {
            while (table.windows.count(table.next)) table.next += 4;
            handle_ = table.next;
            table.next += 4;
        }
        table.windows[handle_] = this;
    }
    return handle_;
}

// Parents get their peers before their children. The children are visited even when this peer
// already existed, so ones added meanwhile get theirs; without a backend the walk stops here.
void WinControl::ensurePeer() {
    Control::ensurePeer();
    if (!peer()) return;
    // A copy: making a peer may not change the children, but a child's peer may add controls.
    std::vector<Control*> children = controls_;
    for (Control* child : children) child->ensurePeer();
}

void WinControl::notifyPeerTree(Change what) const {
    notifyPeer(what);
    for (Control* child : controls_) child->notifyPeerTree(what);
}

void WinControl::destroyPeer() {
    for (Control* child : controls_) child->destroyPeer();
    Control::destroyPeer();
}

WinControl* WinControl::fromHandle(WindowHandle handle) {
    auto& table = handles();
    auto it = table.windows.find(handle);
    return it == table.windows.end() ? nullptr : it->second;
}

bool WinControl::CanFocus() const {
    return parentForm() != nullptr && showing() && enabledInChain();
}

void WinControl::SetFocus() {
    Form* form = parentForm();
    if (!form || !CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    // The form is activated before the focus moves, and only after the check, so a refused request
    // does not bring it forward.
    if (!form->active()) form->activate();
    form->focusControl(this);
}

bool WinControl::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    if (name == "TabOrder") setTabOrder(readInt(value));
    else if (name == "TabStop") tabStop_ = value.asBool();
    else if (name == "OnResize") reader.bindEvent(OnResize, value);
    else return Control::readProperty(name, value, reader);
    return true;
}

void WinControl::resized() {
    fire(OnResize);
}

// With dw = 50, a child anchored left and right grows from 100 to 150 wide, one anchored only
// right moves from 200 to 250, and one without akRight keeps both. The child's SetBounds carries
// the change further down, and OnResize fires last, when the children have been placed.
void WinControl::sizeChanged(int dw, int dh) {
    // A copy: a child's resize handler may change the children.
    std::vector<Control*> children = controls_;
    for (Control* c : children) {
        int l = c->left(), t = c->top(), w = c->width(), h = c->height();
        switch (c->align()) {
        case alTop: w += dw; break;
        case alBottom: t += dh; w += dw; break;
        case alLeft: h += dh; break;
        case alRight: l += dw; h += dh; break;
        case alClient: w += dw; h += dh; break;
        default: {
            Anchors a = c->anchors();
            if (a.contains(akRight)) {
                if (a.contains(akLeft)) w += dw;
                else l += dw;
            }
            if (a.contains(akBottom)) {
                if (a.contains(akTop)) h += dh;
                else t += dh;
            }
            break;
        }
        }
        if (l != c->left() || t != c->top() || w != c->width() || h != c->height()) c->SetBounds(l, t, w, h);
    }
    resized();
}

ShiftState keyboardShiftState() {
    return shiftState();
}

// Replaces the whole set, so keys missing from it count as released.
void setKeyboardShiftState(ShiftState state) {
    shiftState() = state;
}

// Answers from the stored state, not from the hardware, and only for Shift, Ctrl and Alt; other
// keys read as up. The top bit makes the short negative, so callers can test for less than zero.
short GetKeyState(int virtualKey) {
    ShiftState state = shiftState();
    bool down = (virtualKey == VK_SHIFT && state.contains(ssShift)) ||
                (virtualKey == VK_CONTROL && state.contains(ssCtrl)) ||
                (virtualKey == VK_MENU && state.contains(ssAlt));
    return down ? static_cast<short>(0x8000) : short(0);
}

}  // namespace ui
