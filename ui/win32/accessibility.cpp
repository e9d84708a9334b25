// The annotation service's class and property IDs are defined here, in this program.
#include <windows.h>

#include <initguid.h>

#include "accessibility.h"

namespace tavrin::win32 {
namespace {

// The client object of the control itself, not one of its children.
constexpr DWORD wholeControl = CHILDID_SELF;

} // namespace

// services is set only when the service could be created. The other methods test it first and do
// nothing without it, so a failure here costs the annotations and nothing else.
AccessibleAnnotations::AccessibleAnnotations() {
    void* created = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IAccPropServices, &created)))
        services = static_cast<IAccPropServices*>(created);
}

// The annotations are cleared through the service, so its reference can be given back only
// afterwards.
AccessibleAnnotations::~AccessibleAnnotations() {
    clear();
    if (services)
        services->Release();
}

void AccessibleAnnotations::setName(HWND control, const std::wstring& name) {
    if (!services)
        return;
    // Only a control the service accepted is remembered for clear. One given both a name and a
    // role stands in the list twice and is cleared twice.
    if (SUCCEEDED(services->SetHwndPropStr(control, OBJID_CLIENT, wholeControl, PROPID_ACC_NAME,
                                           name.c_str())))
        annotated.push_back(control);
}

void AccessibleAnnotations::setRole(HWND control, long role) {
    if (!services)
        return;
    VARIANT value{};
    value.vt = VT_I4;
    value.lVal = role;
    if (SUCCEEDED(
            services->SetHwndProp(control, OBJID_CLIENT, wholeControl, PROPID_ACC_ROLE, value)))
        annotated.push_back(control);
}

void AccessibleAnnotations::clear() {
    if (!services)
        return;
    // Both properties are cleared on each control, whichever was set. The count passed below is
    // this array's length and must change with it.
    const MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_ROLE};
    for (HWND control : annotated)
        services->ClearHwndProps(control, OBJID_CLIENT, wholeControl, properties, 2);
    annotated.clear();
}

} // namespace tavrin::win32
