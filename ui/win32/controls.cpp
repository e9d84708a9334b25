/*
 * Makes a window's controls from their description rows and keeps a record for each, which gives
 * the Windows control its behaviour. Messages that controls send to their window come in through
 * reflect, which finds the record by window handle and passes them on; the record answers them or
 * runs the handlers set with on(). Lookups go by ID, name or handle over one list, filled in tab
 * order by the constructor. Annotating for assistive technology is a separate, later step: until
 * then a unit list shows its mark but reports no value or description.
 */
#include "controls.h"

#include "clickable_label.h"
#include "control_builder.h"
#include "live_region.h"
#include "no_unit_warning.h"
#include "output_box.h"
#include "output_font_fit.h"
#include "wide_text.h"

#include <string>
#include <utility>

namespace tavrin::win32 {
namespace {

// Default gives 0, which Control::annotate does not pass on: it leaves such a control the role it
// has.
long msaaRole(AccessibleRole role) {
    switch (role) {
    case AccessibleRole::Default: return 0;
    case AccessibleRole::Button: return ROLE_SYSTEM_PUSHBUTTON;
    case AccessibleRole::Link: return ROLE_SYSTEM_LINK;
    }
    return 0;
}

std::string_view kindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::TextBox: return "a text box";
    case ControlKind::ComboBox: return "a combo box";
    case ControlKind::Label: return "a label";
    case ControlKind::Button: return "a button";
    }
    return "a control";
}

} // namespace

Control::Control(HWND window, const ControlDescription& row, const AboutSettings& settings)
    : description(row), hwnd(createControl(window, row, settings)) {}

// One handler is kept for each event: setting a second replaces the first.
void Control::on(Event event, std::function<void()> handler) {
    handlers[event] = std::move(handler);
}

// An event without a handler is passed over silently, so callers need not check for one.
void Control::raise(Event event) const {
    if (const auto handler = handlers.find(event); handler != handlers.end())
        handler->second();
}

// Empty texts and the default role are skipped, so the control keeps what Windows itself reports
// for it.
void Control::annotate(AccessibleAnnotations& annotations, const AboutSettings& settings) {
    if (!description.accessibleName.empty())
        annotations.setName(hwnd, description.accessibleName);
    if (description.role != AccessibleRole::Default)
        annotations.setRole(hwnd, msaaRole(description.role));
    const std::string said = accessibleDescription(description, settings);
    if (!said.empty())
        annotations.setDescription(hwnd, said);
}

EditBox::EditBox(HWND window, const ControlDescription& row, const AboutSettings& settings)
    : Control(window, row, settings) {
    // The base constructor has already made the control, so handle() can be used here. A row that
    // is not enabled is a box for output, not typing.
    if (!row.enabled) {
        makeReadableWhenDisabled(handle());
        fitFontToText(handle());
    }
    if (row.live)
        tellEachTextSet(handle());
}

void EditBox::annotate(AccessibleAnnotations& annotations, const AboutSettings& settings) {
    Control::annotate(annotations, settings);
    if (row().live)
        annotations.makeLiveRegion(handle());
}

UnitListBox::UnitListBox(HWND window, const ControlDescription& row, const AboutSettings& settings)
    : Control(window, row, settings) {
    // The order matters: the mark goes on the edit field that units gives once it is attached to
    // the combo box.
    units.attach(handle());
    mark.attach(units.editField());
}

void UnitListBox::setListIndex(UnitIndex unit) {
    units.setListIndex(unit);
    showWhatItNames();
}

// Codes other than these three return early, since they leave the value and the mark as they are.
// In the others units goes first, because showWhatItNames reads the index it has settled.
void UnitListBox::onNotification(int code) {
    if (code == CBN_EDITCHANGE)
        units.onEditChange();
    else if (code == CBN_SELCHANGE)
        units.onSelChange();
    else if (code == CBN_KILLFOCUS)
        units.onKillFocus();
    else
        return;
    showWhatItNames(code == CBN_SELCHANGE);
}

void UnitListBox::annotate(AccessibleAnnotations& given, const AboutSettings& settings) {
    Control::annotate(given, settings);
    // The pointer is kept for later changes, so the annotations must outlive the list's last
    // notification or setListIndex.
    annotations = &given;
    description = accessibleDescription(row(), settings);
    // Control::annotate has just given the plain description. Starting from false makes
    // showWhatItNames replace it if the list names no unit now, and leave it if it names one.
    describedNamingNoUnit = false;
    showWhatItNames();
}

// The mark and the value are renewed at each call, the description only when the list goes from
// naming a unit to naming none or back. Typing two letters that both name no unit sets the
// description at the first and returns early at the second.
void UnitListBox::showWhatItNames(bool picked) {
    const bool namesNoUnit = units.listIndex() == noUnit;
    mark.show(namesNoUnit);
    if (!annotations)
        return;
    // During CBN_SELCHANGE the combo box's window text can still be the old one, so a picked
    // unit's text comes from the catalogue. The index is used only after the check against noUnit.
    const std::string value = picked && !namesNoUnit
                                  ? std::string(unitTable[units.listIndex()].listText)
                                  : utf8FromWide(windowText(handle()));
    annotations->setValue(handle(), value);
    if (namesNoUnit == describedNamingNoUnit)
        return;
    describedNamingNoUnit = namesNoUnit;
    annotations->setDescription(
        handle(), namesNoUnit ? noUnitWarning::describedNamingNoUnit(description) : description);
    // Sent after the new description is set, so that a client asking in answer to the event reads
    // the new one.
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, handle(), OBJID_CLIENT, CHILDID_SELF);
}

// The picture is a pointer to the window's brush handle, read anew at each painting, so the handle
// may still be null now. It stays the window's; the label deletes only its own background brush.
Label::Label(HWND window, const WindowDescription& description, const ControlDescription& row,
             const AboutSettings& settings, const HBRUSH* picture)
    : Control(window, row, settings), ownTextColour(row.textColour),
      picture(description.backgroundPicture ? picture : nullptr) {
    if (row.background)
        ownBackground = CreateSolidBrush(row.background->bgr);
    if (row.clickable)
        makeClickable(handle(),
                      row.cursor == Cursor::Hand ? LabelCursor::Hand : LabelCursor::Arrow);
}

Label::~Label() {
    if (ownBackground)
        DeleteObject(ownBackground);
}

void Label::setTextColour(Colour colour) {
    if (ownTextColour == colour)
        return;
    ownTextColour = colour;
    InvalidateRect(handle(), nullptr, TRUE);
}

// A label's own text colour wins. On a fixed background (its own or the picture) the text is
// the default black; on the desktop's colour it takes the desktop's text colour.
COLORREF Label::textColour() const {
    if (ownTextColour)
        return ownTextColour->bgr;
    if (ownBackground || (picture && *picture))
        return colour::defaultText.bgr;
    return GetSysColor(COLOR_WINDOWTEXT);
}

// A label without its own background shows the part of the window's picture behind it.
std::optional<LRESULT> Label::onCtlColorStatic(HDC dc) {
    SetTextColor(dc, textColour());
    if (ownBackground) {
        // ownBackground is made only from a row with a background, so the optional holds a value
        // here.
        SetBkColor(dc, row().background->bgr);
        return reinterpret_cast<LRESULT>(ownBackground);
    }
    SetBkMode(dc, TRANSPARENT);
    if (!picture || !*picture)
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    RECT place{};
    GetWindowRect(handle(), &place);
    MapWindowPoints(nullptr, GetParent(handle()), reinterpret_cast<POINT*>(&place), 2);
    // The brush starts at the window's corner rather than the label's, so the picture runs on
    // unbroken. For a borderless label at 30, 50 the origin is -30, -50, and its first pixel shows
    // the picture's pixel 30, 50.
    SetBrushOrgEx(dc, -place.left, -place.top, nullptr);
    return reinterpret_cast<LRESULT>(*picture);
}

void Label::onNotification(int code) {
    if (code == STN_CLICKED)
        click();
}

PushButton::PushButton(HWND window, const ControlDescription& row, const AboutSettings& settings)
    : Control(window, row, settings) {}

void PushButton::onNotification(int code) {
    if (code == BN_CLICKED)
        click();
}

Controls::Controls(HWND window, const WindowDescription& description, const AboutSettings& settings,
                   const HBRUSH* picture)
    : description(description) {
    // Tab goes through child windows in the order they were created, so creation follows the tab
    // order; placeControls keeps it with SWP_NOZORDER.
    for (const ControlDescription* row : inTabOrder(description)) {
        switch (row->kind) {
        case ControlKind::TextBox:
            records.push_back(std::make_unique<EditBox>(window, *row, settings));
            break;
        case ControlKind::ComboBox:
            records.push_back(std::make_unique<UnitListBox>(window, *row, settings));
            break;
        case ControlKind::Label:
            records.push_back(
                std::make_unique<Label>(window, description, *row, settings, picture));
            break;
        case ControlKind::Button:
            records.push_back(std::make_unique<PushButton>(window, *row, settings));
            break;
        }
    }
    // Looked up after the loop, when the records exist. An empty name gives null, and the key then
    // clicks nothing; an unknown name throws out of the constructor.
    enterClicked = named(description.enterClicks);
    escapeClicked = named(description.escapeClicks);
}

Control& Controls::withId(int id) const {
    for (const std::unique_ptr<Control>& record : records)
        if (record->row().id == id)
            return *record;
    throwNoSuchControl(description.name, "with ID " + std::to_string(id));
}

void Controls::throwOtherKind(const ControlDescription& row) const {
    throwOtherKindOfControl(description.name, row.name, kindName(row.kind),
                            "of the record type asked for");
}

// Null is answered first: a WM_COMMAND from the keyboard or a menu can carry no control, and must
// not match a record whose window could not be made.
Control* Controls::recordOf(HWND control) const {
    if (!control)
        return nullptr;
    for (const std::unique_ptr<Control>& record : records)
        if (record->handle() == control)
            return record.get();
    return nullptr;
}

// Null means that no name was given; a name without a record throws. record() throws for both.
Control* Controls::named(std::string_view name) const {
    if (name.empty())
        return nullptr;
    for (const std::unique_ptr<Control>& record : records)
        if (record->row().name == name)
            return record.get();
    throwNoSuchControl(description.name, name);
}

Control& Controls::record(std::string_view name) const {
    if (Control* found = named(name))
        return *found;
    throwNoSuchControl(description.name, name);
}

// A list's edit field has the focus for its list.
void Controls::onEnter() const {
    HWND focus = GetFocus();
    Control* focused = recordOf(focus);
    // The focus is then in a combo box's inner edit field, which has no record; its parent, the
    // combo box, has one.
    if (!focused && focus)
        focused = recordOf(GetParent(focus));
    if (!focused)
        return;
    // A focused button takes Enter for itself, ahead of the window's enterClicks control. Controls
    // that are neither buttons nor for entering text do nothing here.
    if (focused->row().kind == ControlKind::Button)
        focused->click();
    else if (entersText(focused->row().kind) && enterClicked)
        enterClicked->click();
}

// An empty result leaves the message to the caller; WM_COMMAND and labelMouseMoved count as
// answered even when no record matches.
std::optional<LRESULT> Controls::reflect(UINT message, WPARAM wParam, LPARAM lParam) const {
    switch (message) {
    case WM_COMMAND:
        // The sender's handle is tried before the ID, so a notification from a recorded control is
        // not taken for Enter or Escape, whatever its ID.
        if (Control* from = recordOf(reinterpret_cast<HWND>(lParam))) {
            from->onNotification(HIWORD(wParam));
        } else if (LOWORD(wParam) == IDOK) {
            onEnter();
        } else if (LOWORD(wParam) == IDCANCEL && escapeClicked) {
            escapeClicked->click();
        }
        return 0;
    case WM_CTLCOLORSTATIC:
        if (Control* from = recordOf(reinterpret_cast<HWND>(lParam)))
            return from->onCtlColorStatic(reinterpret_cast<HDC>(wParam));
        return std::nullopt;
    case labelMouseMoved:
        if (Control* from = recordOf(reinterpret_cast<HWND>(lParam)))
            from->onPointerMove();
        return 0;
    }
    return std::nullopt;
}

void Controls::annotate(AccessibleAnnotations& annotations, const AboutSettings& settings) {
    for (const std::unique_ptr<Control>& record : records)
        record->annotate(annotations, settings);
}

void annotateWindow(AccessibleAnnotations& annotations, HWND window,
                    const WindowDescription& description) {
    if (!description.accessibleName.empty())
        annotations.setName(window, description.accessibleName);
    if (!description.accessibleDescription.empty())
        annotations.setDescription(window, description.accessibleDescription);
}

} // namespace tavrin::win32
