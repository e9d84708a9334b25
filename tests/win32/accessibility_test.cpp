// What assistive technology sees of the main window, through Active Accessibility.
#include "form1_description.h"
#include "window_test_support.h"

#include <oleacc.h>

namespace tavrin::win32 {
namespace {

// Wine's annotation service takes annotations but its accessible objects do not answer with
// them; what Windows does with them is out of reach here.
bool underWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"); }

// The object itself, as the accessibility calls name it, and not one of its children.
VARIANT itself() {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// The text a property call gave, freed; empty where the call failed or gave none.
std::wstring takeText(HRESULT result, BSTR text) {
    std::wstring taken;
    if (SUCCEEDED(result) && text)
        taken.assign(text, SysStringLen(text));
    SysFreeString(text);
    return taken;
}

struct Accessible {
    IAccessible* object = nullptr;
    explicit Accessible(HWND window) {
        AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), IID_IAccessible,
                                   reinterpret_cast<void**>(&object));
    }
    ~Accessible() {
        if (object)
            object->Release();
    }
    Accessible(const Accessible&) = delete;
    Accessible& operator=(const Accessible&) = delete;

    std::wstring name() const {
        BSTR text = nullptr;
        const HRESULT result = object->get_accName(itself(), &text);
        return takeText(result, text);
    }
    std::wstring value() const {
        BSTR text = nullptr;
        const HRESULT result = object->get_accValue(itself(), &text);
        return takeText(result, text);
    }
    long role() const {
        VARIANT role{};
        if (FAILED(object->get_accRole(itself(), &role)) || role.vt != VT_I4)
            return -1;
        return role.lVal;
    }
};

using AccessibilityTest = Form1Fixture;

TEST_F(AccessibilityTest, TheBoxesAndListsHaveGermanNamesAndTheLabelIsAButton) {
    std::vector<std::wstring> unanswered;
    for (const ControlDescription& expected : form1::controls) {
        if (expected.accessibleName.empty())
            continue;
        const Accessible control(form->control(expected.id));
        ASSERT_NE(control.object, nullptr) << expected.accessibleName;
        if (control.name() != wideFromUtf8(expected.accessibleName))
            unanswered.push_back(wideFromUtf8(expected.accessibleName));
    }
    const Accessible label1(form->control(form1::Label1));
    ASSERT_NE(label1.object, nullptr);
    EXPECT_EQ(label1.name(), L"Umwandeln in");
    if (label1.role() != ROLE_SYSTEM_PUSHBUTTON)
        unanswered.push_back(L"Label1's role");
    if (!unanswered.empty() && underWine())
        GTEST_SKIP() << "Wine's accessible objects do not answer with annotations";
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(AccessibilityTest, TheDisabledOutputBoxCanBeRead) {
    SetWindowTextW(form->control(form1::Text2), L"0,621");
    const Accessible output(form->control(form1::Text2));
    ASSERT_NE(output.object, nullptr);
    EXPECT_EQ(output.value(), L"0,621");
    VARIANT state{};
    ASSERT_EQ(output.object->get_accState(itself(), &state), S_OK);
    EXPECT_TRUE(state.lVal & STATE_SYSTEM_UNAVAILABLE);
}

// Windows tells a dialog by its window class, the dialog manager's own, and answers with the
// dialog role for it and the roles of its text and its button; Wine answers with the names only.
TEST_F(AccessibilityTest, TheMessageBoxIsADialogThatReadsItsText) {
    bool seen = false;
    std::vector<std::wstring> unanswered;
    whileMessageBoxIsOpen(form->handle(), [&](HWND box) {
        seen = true;
        EXPECT_TRUE(hasWindowClass(box, L"#32770"));
        const Accessible dialog(box);
        ASSERT_NE(dialog.object, nullptr);
        EXPECT_EQ(dialog.name(), L"Tavrin Einheitenumrechner Beta");
        if (dialog.role() != ROLE_SYSTEM_DIALOG)
            unanswered.push_back(L"the box's role");
        std::vector<std::wstring> names;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            const Accessible control(child);
            ASSERT_NE(control.object, nullptr);
            names.push_back(control.name());
            const bool button = hasWindowClass(child, L"Button");
            if (control.role() != (button ? ROLE_SYSTEM_PUSHBUTTON : ROLE_SYSTEM_STATICTEXT))
                unanswered.push_back(control.name() + L"'s role");
        }
        EXPECT_EQ(names, (std::vector<std::wstring>{L"Ung\u00FCltige Zahl", L"OK"}));
    });
    EXPECT_TRUE(seen);
    EXPECT_TRUE(IsWindowEnabled(form->handle()));
    if (!unanswered.empty() && underWine())
        GTEST_SKIP() << "Wine's accessible objects answer with the client role for every window";
    EXPECT_TRUE(unanswered.empty());
}

} // namespace
} // namespace tavrin::win32
