// The annotation service's class and property IDs are defined here, in this program.
#include <windows.h>

#include <initguid.h>

#include "dynamic_annotations.h"
#include "wide_text.h"

#include <algorithm>
#include <iterator>

namespace tavrin::win32 {
namespace {

// The client object of the control itself, not one of its children.
constexpr DWORD wholeControl = CHILDID_SELF;

// UI Automation's LiveSetting property (UIA_LiveSettingPropertyId), which the annotation service
// takes by its GUID, and its value Polite: neither is in mingw-w64's headers.
constexpr GUID liveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr long politeLiveSetting = 1;

void clearAnnotations(IAccPropServices* services, HWND control) {
    const MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_ROLE, PROPID_ACC_DESCRIPTION,
                                     PROPID_ACC_VALUE, liveSettingProperty};
    services->ClearHwndProps(control, OBJID_CLIENT, wholeControl, properties,
                             static_cast<int>(std::size(properties)));
}

} // namespace

// The body runs before the members are destroyed, so the annotations are cleared and the service
// released while the apartment still stands.
DynamicAnnotations::~DynamicAnnotations() {
    if (!services)
        return;
    for (HWND control : annotated)
        clearAnnotations(services, control);
    services->Release();
}

IAccPropServices* DynamicAnnotations::service() {
    if (!started) {
        // Set before the attempt, so a failure is not tried again: later calls get null and the
        // setters do nothing.
        started = true;
        apartment.emplace();
        void* created = nullptr;
        if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_IAccPropServices, &created)))
            services = static_cast<IAccPropServices*>(created);
    }
    return services;
}

// A control given a name, a role and a description is listed once, and so cleared once.
void DynamicAnnotations::remember(HWND control) {
    if (std::find(annotated.begin(), annotated.end(), control) == annotated.end())
        annotated.push_back(control);
}

void DynamicAnnotations::setText(HWND control, MSAAPROPID property, std::string_view text) {
    IAccPropServices* annotation = service();
    // Only a control that the service accepted is remembered for clearing.
    if (annotation && SUCCEEDED(annotation->SetHwndPropStr(control, OBJID_CLIENT, wholeControl,
                                                           property, wideFromUtf8(text).c_str())))
        remember(control);
}

void DynamicAnnotations::setName(HWND control, std::string_view name) {
    setText(control, PROPID_ACC_NAME, name);
}

void DynamicAnnotations::setDescription(HWND control, std::string_view description) {
    setText(control, PROPID_ACC_DESCRIPTION, description);
}

void DynamicAnnotations::setValue(HWND control, std::string_view value) {
    setText(control, PROPID_ACC_VALUE, value);
}

void DynamicAnnotations::setNumber(HWND control, MSAAPROPID property, long number) {
    IAccPropServices* annotation = service();
    if (!annotation)
        return;
    VARIANT value{};
    value.vt = VT_I4;
    value.lVal = number;
    if (SUCCEEDED(annotation->SetHwndProp(control, OBJID_CLIENT, wholeControl, property, value)))
        remember(control);
}

void DynamicAnnotations::setRole(HWND control, long role) {
    setNumber(control, PROPID_ACC_ROLE, role);
}

void DynamicAnnotations::makeLiveRegion(HWND control) {
    setNumber(control, liveSettingProperty, politeLiveSetting);
}

// Call this while the child windows still exist, as in WM_DESTROY, which a parent gets before its
// children: IsChild no longer finds them once they are destroyed. Children at any depth count, but
// owned windows do not.
void DynamicAnnotations::forget(HWND window) {
    if (!services)
        return;
    const auto ofWindow = [window](HWND control) {
        return control == window || IsChild(window, control);
    };
    for (HWND control : annotated)
        if (ofWindow(control))
            clearAnnotations(services, control);
    // Taken off the list as well, since Windows can give a destroyed window's HWND to a new one,
    // which the destructor would then clear.
    annotated.erase(std::remove_if(annotated.begin(), annotated.end(), ofWindow), annotated.end());
}

} // namespace tavrin::win32
