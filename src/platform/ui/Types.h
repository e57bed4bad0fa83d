/*
 * Defines the vocabulary that controls and definitions share: unscoped enumerations, a bit-mask
 * set over them, integer constants, and templates that turn identifiers into values. An
 * enumeration that can be read from a definition must agree with its EnumNames list position by
 * position, because readEnum and readSet cast the index of the matching name straight to the
 * enumeration. Cursors and modal results are plain integers instead, so their names stand in
 * tables in Types.cpp. A value without a match ends in invalidPropertyValue, which throws.
 */
#pragma once
// Values shared by the controls, forms and dialogs: the platform's enumerations under their own
// identifiers (alClient, mrOk, caHide), small sets of them, the constants of message boxes and
// cursors, and the reading of all of these from definitions.

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "rtl/Colors.h"
#include "rtl/Exceptions.h"
#include "ui/Definition.h"

namespace ui {

// The event types below use it only through a pointer, so this declaration is enough and the
// header need not include the component's own.
class Component;

// An operation that the object's state does not allow ("Cannot focus a disabled or invisible
// window").
class EInvalidOperation : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

// A window handle of the process-wide handle table; 0 is no window.
using WindowHandle = std::uintptr_t;

// A set of enumeration values, as the platform's sets ([fsBold, fsItalic]).
template <class E>
class Set {
public:
    constexpr Set() = default;
    // Order and repeats make no difference: {fsBold, fsUnderline} gives 1 | 4 = 5, and so does
    // {fsUnderline, fsBold, fsBold}.
    constexpr Set(std::initializer_list<E> items) {
        for (E e : items) bits_ |= bit(e);
    }
    constexpr bool contains(E e) const { return (bits_ & bit(e)) != 0; }
    // Returns the set itself, so calls can be chained; inserting a member that is already present
    // changes nothing.
    constexpr Set& insert(E e) {
        bits_ |= bit(e);
        return *this;
    }
    constexpr Set& erase(E e) {
        // Masks out a single bit, so erasing an absent member has no effect.
        bits_ &= ~bit(e);
        return *this;
    }
    constexpr bool empty() const { return bits_ == 0; }
    // Bit n stands for the enumerator of value n, so reordering an enumeration changes what a
    // given mask means.
    constexpr std::uint32_t bits() const { return bits_; }
    friend constexpr bool operator==(Set a, Set b) { return a.bits_ == b.bits_; }

private:
    // The enumerator's value must lie between 0 and 31, because a shift of 32 or more is undefined
    // for this type. OpenOption, the longest enumeration here, has 22 values and reaches bit 21.
    static constexpr std::uint32_t bit(E e) { return std::uint32_t(1) << static_cast<unsigned>(e); }
    std::uint32_t bits_ = 0;
};

// The enumerators count up from 0 and serve as indexes into the EnumNames lists further down. A
// new one needs its name at the same position there, or names and values drift apart.
enum Align { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
// As a set, left, top, right and bottom are the bits 1, 2, 4 and 8, so all four anchors make 15.
enum Anchor { akLeft, akTop, akRight, akBottom };
using Anchors = Set<Anchor>;
enum FontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using FontStyles = Set<FontStyle>;
enum Alignment { taLeftJustify, taRightJustify, taCenter };
enum TextLayout { tlTop, tlCenter, tlBottom };
enum BevelCut { bvNone, bvLowered, bvRaised, bvSpace };
// Forms use all of them; panels, edits and scroll boxes only bsNone and bsSingle.
enum BorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum BorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using BorderIcons = Set<BorderIcon>;
enum Position {
    poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
    poMainFormCenter, poOwnerFormCenter
};
enum WindowState { wsNormal, wsMinimized, wsMaximized };
enum FormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
// Has no EnumNames list, so readEnum and enumName do not compile for it; it is for use in code
// only.
enum CloseAction { caNone, caHide, caFree, caMinimize };
// TCheckBox::Toggle names its transitions one by one and does not rely on this order.
enum CheckBoxState { cbUnchecked, cbChecked, cbGrayed };
enum ComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
enum EditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum BitBtnKind {
    bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll
};
enum ButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
// These enumerations are unscoped, so their members share the namespace with those of BorderStyle.
// A name such as bsNone cannot be declared a second time.
enum BevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum BevelStyle { bsLowered, bsRaised };
enum SizeStyle { ssAbsolute, ssPercent, ssAuto };
// Combined in a ShiftState, Shift with Ctrl is 1 | 4 = 5.
enum ShiftKey { ssShift, ssAlt, ssCtrl };
using ShiftState = Set<ShiftKey>;
enum MsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
// These are positions for a set, not results: mbYes is 0 here, while mrYes is 6, so one cannot be
// cast to the other.
enum MsgDlgBtn {
    mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp,
    mbClose
};
using MsgDlgButtons = Set<MsgDlgBtn>;
// Each position is also a bit in OpenOptions: ofPathMustExist and ofFileMustExist, the values 8
// and 9, together give 0x300.
enum OpenOption {
    ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate,
    ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt,
    ofShareAware, ofNoReadOnlyReturn, ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames,
    ofOldStyleDialog, ofNoDereferenceLinks, ofEnableIncludeNotify, ofEnableSizing,
    ofDontAddToRecent, ofForceShowHidden
};
using OpenOptions = Set<OpenOption>;
enum ColorDialogOption { cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor };
using ColorDialogOptions = Set<ColorDialogOption>;

// Modal results: what closed a modal form or message dialog.
using ModalResult = int;
// Zero means that there is no result yet; TButton::Click tests for it before it touches the form.
// The type is a plain int, so a form can use numbers of its own beyond these.
inline constexpr ModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4,
                             mrIgnore = 5, mrYes = 6, mrNo = 7, mrClose = 8, mrHelp = 9,
                             mrTryAgain = 10, mrContinue = 11, mrAll = 12, mrNoToAll = 13,
                             mrYesToAll = 14;

// Message box flags and answers.
inline constexpr int MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2,
                     MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5,
                     MB_ICONHAND = 0x10, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10,
                     MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30,
                     MB_ICONASTERISK = 0x40, MB_ICONINFORMATION = 0x40,
                     MB_DEFBUTTON1 = 0x000, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200,
                     MB_APPLMODAL = 0x0, MB_SYSTEMMODAL = 0x1000, MB_TASKMODAL = 0x2000;
// Flags are combined with | and taken apart with these masks: MB_YESNO | MB_ICONQUESTION |
// MB_DEFBUTTON2 is 0x124, of which MB_TYPEMASK leaves 0x4 and MB_ICONMASK leaves 0x20.
inline constexpr int MB_TYPEMASK = 0xF, MB_ICONMASK = 0xF0;
// The seven answers have the same numbers as mrOk to mrNo, so a message box answer can stand as a
// modal result without conversion.
inline constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6,
                     IDNO = 7;

// Help commands.
inline constexpr int HELP_CONTEXT = 0x1, HELP_QUIT = 0x2, HELP_INDEX = 0x3, HELP_FINDER = 0xB;

// Window show commands.
inline constexpr int SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_MAXIMIZE = 3,
                     SW_SHOW = 5, SW_MINIMIZE = 6, SW_RESTORE = 9;

// Virtual keys of the keyboard state.
inline constexpr int VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10,
                     VK_CONTROL = 0x11, VK_MENU = 0x12, VK_ESCAPE = 0x1B, VK_SPACE = 0x20;

// Cursors.
using Cursor = int;
// The named cursors are zero or negative, and -5 has no name here. A constant added to this list
// also needs an entry in kCursors before a definition can use its name.
inline constexpr Cursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4,
                        crSizeNESW = -6, crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9,
                        crUpArrow = -10, crHourGlass = -11, crDrag = -12, crNoDrop = -13,
                        crHSplit = -14, crVSplit = -15, crMultiDrag = -16, crSQLWait = -17,
                        crNo = -18, crAppStart = -19, crHelp = -20, crHandPoint = -21,
                        crSizeAll = -22;

// Events.
using NotifyEvent = std::function<void(Component* Sender)>;
using KeyPressEvent = std::function<void(Component* Sender, char16_t& Key)>;
using KeyEvent = std::function<void(Component* Sender, std::uint16_t& Key, ShiftState Shift)>;

// The identifiers of each enumeration, in the order of its values.
template <class E>
struct EnumNames;

// Specializes EnumNames for one enumeration. The array takes its length from the arguments, so a
// forgotten name is not reported at compile time. The closing semicolon comes from the place of
// use.
#define NM_ENUM_NAMES(E, ...)                                                  \
    template <>                                                                \
    struct EnumNames<E> {                                                      \
        static constexpr std::string_view names[] = {__VA_ARGS__};             \
    }

// An enumeration whose list is missing below fails to compile in readEnum, because the general
// template is declared but never defined.
NM_ENUM_NAMES(Align, "alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom");
NM_ENUM_NAMES(Anchor, "akLeft", "akTop", "akRight", "akBottom");
NM_ENUM_NAMES(FontStyle, "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut");
NM_ENUM_NAMES(Alignment, "taLeftJustify", "taRightJustify", "taCenter");
NM_ENUM_NAMES(TextLayout, "tlTop", "tlCenter", "tlBottom");
NM_ENUM_NAMES(BevelCut, "bvNone", "bvLowered", "bvRaised", "bvSpace");
NM_ENUM_NAMES(BorderStyle, "bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow",
              "bsSizeToolWin");
NM_ENUM_NAMES(BorderIcon, "biSystemMenu", "biMinimize", "biMaximize", "biHelp");
NM_ENUM_NAMES(Position, "poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
              "poScreenCenter", "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter");
NM_ENUM_NAMES(WindowState, "wsNormal", "wsMinimized", "wsMaximized");
NM_ENUM_NAMES(FormStyle, "fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop");
NM_ENUM_NAMES(CheckBoxState, "cbUnchecked", "cbChecked", "cbGrayed");
NM_ENUM_NAMES(ComboBoxStyle, "csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed",
              "csOwnerDrawVariable");
NM_ENUM_NAMES(EditCharCase, "ecNormal", "ecUpperCase", "ecLowerCase");
NM_ENUM_NAMES(BitBtnKind, "bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo", "bkClose",
              "bkAbort", "bkRetry", "bkIgnore", "bkAll");
NM_ENUM_NAMES(ButtonLayout, "blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom");
NM_ENUM_NAMES(BevelShape, "bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine",
              "bsRightLine", "bsSpacer");
NM_ENUM_NAMES(BevelStyle, "bsLowered", "bsRaised");
NM_ENUM_NAMES(SizeStyle, "ssAbsolute", "ssPercent", "ssAuto");
NM_ENUM_NAMES(OpenOption, "ofReadOnly", "ofOverwritePrompt", "ofHideReadOnly", "ofNoChangeDir",
              "ofShowHelp", "ofNoValidate", "ofAllowMultiSelect", "ofExtensionDifferent",
              "ofPathMustExist", "ofFileMustExist", "ofCreatePrompt", "ofShareAware",
              "ofNoReadOnlyReturn", "ofNoTestFileCreate", "ofNoNetworkButton", "ofNoLongNames",
              "ofOldStyleDialog", "ofNoDereferenceLinks", "ofEnableIncludeNotify",
              "ofEnableSizing", "ofDontAddToRecent", "ofForceShowHidden");
NM_ENUM_NAMES(ColorDialogOption, "cdFullOpen", "cdPreventFullOpen", "cdShowHelp", "cdSolidColor",
              "cdAnyColor");

#undef NM_ENUM_NAMES

// "Invalid property value (line 12)", as the definition reader words it.
[[noreturn]] void invalidPropertyValue(const DefValue& value);

// The reverse of readEnum. A value past the list gives an empty view, and so does a negative one,
// which becomes a huge index when cast to size_t.
template <class E>
std::string_view enumName(E value) {
    const auto& names = EnumNames<E>::names;
    auto i = static_cast<std::size_t>(value);
    return i < std::size(names) ? names[i] : std::string_view();
}

// Serves readEnum, readSet and the name tables of Types.cpp, so identifiers match by one rule
// everywhere.
bool sameIdent(std::string_view a, std::string_view b);

// An identifier of the enumeration, in any case; another value is an invalid property value.
template <class E>
E readEnum(const DefValue& value) {
    const std::string& id = value.asIdent();
    const auto& names = EnumNames<E>::names;
    // The index found is the result: "TACENTER" matches the third Alignment name, index 2, which
    // is taCenter.
    for (std::size_t i = 0; i < std::size(names); ++i)
        if (sameIdent(names[i], id)) return static_cast<E>(i);
    invalidPropertyValue(value);
}

template <class E>
Set<E> readSet(const DefValue& value) {
    Set<E> out;
    const auto& names = EnumNames<E>::names;
    // An empty set in the definition skips the loop and gives an empty Set; an identifier listed
    // twice sets the same bit again.
    for (const std::string& id : value.asSet()) {
        std::size_t i = 0;
        while (i < std::size(names) && !sameIdent(names[i], id)) ++i;
        // One unknown identifier rejects the whole property, and the members gathered so far are
        // lost with the exception.
        if (i == std::size(names)) invalidPropertyValue(value);
        out.insert(static_cast<E>(i));
    }
    return out;
}

// A colour: a constant's name (clBtnFace) or a number.
rtl::Color readColor(const DefValue& value);
// A cursor: a constant's name (crHourGlass) or a number.
Cursor readCursor(const DefValue& value);
// A modal result: a number or a constant's name (mrOk).
ModalResult readModalResult(const DefValue& value);
// Accepts -2147483648 to 4294967295, and numbers above 2147483647 come back negative. Callers that
// need a narrower range, such as a count, must check it themselves.
int readInt(const DefValue& value);  // a 32-bit integer
// The reference points into the value, so copy the bytes if they must outlive it. A value of any
// kind but binary throws.
const std::string& readBinary(const DefValue& value);  // the bytes of {hexadecimal digits}

}  // namespace ui
