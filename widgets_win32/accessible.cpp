// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_win32/accessible.h"

#include "widgets_win32/systemcalls.h"
#include "widgets_win32/text.h"

#include <commctrl.h>
#include <oleacc.h>

#include <memory>
#include <string>
#include <utility>

namespace widgets_win32 {
namespace {

// Puts a window's own name and description into what a control answers to WM_GETOBJECT. Describing
// a control stores an annotation, subclasses the control and hangs the annotation on it as a
// window property, where later changes find it. When a screen reader asks for the client object,
// the subclass wraps the system's standard object in one that takes those two texts from the
// annotation and passes the other accessibility calls on. The control and its wrappers share the
// annotation, which is freed when the last of them lets go; the control lets go at WM_NCDESTROY.
struct Annotation {
    std::wstring name;
    std::wstring description;
};
// Shared by the control and every object a screen reader still holds, so
// that a reader that keeps its object hears the description as it is now.
using SharedAnnotation = std::shared_ptr<Annotation>;

// Together with the procedure's address this number identifies the subclass: installing and
// removing must use the same pair, or the removal finds nothing.
constexpr UINT_PTR SubclassId = 0x0A11;
// Where a control keeps its annotation, for the changes that come later.
constexpr wchar_t AnnotationProperty[] = L"Divisalix.Annotation";

// Child ids other than CHILDID_SELF mean parts inside the control, and those keep the standard
// object's answers.
bool isSelf(const VARIANT &child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// Hands out a new BSTR that the caller must free, as COM has it for strings returned through a
// pointer. A failed allocation leaves null in `out` and is reported.
HRESULT answer(const std::wstring &text, BSTR *out)
{
    if (!out)
        return E_INVALIDARG;
    *out = comCalls().allocateString(text.data(), UINT(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// The system's standard object for a control, with the name and the
// description of the control itself taken from its annotation. Everything
// else (role, state, place, actions, children) is the standard object's.
class AnnotatedAccessible final : public IAccessible
{
public:
    // Takes over the reference that came with `standard` without adding one; the destructor gives
    // it back. `standard` must not be null, as the forwarding calls use it unchecked.
    AnnotatedAccessible(IAccessible *standard, SharedAnnotation annotation)
        : m_standard(standard)
        , m_annotation(std::move(annotation))
    {}
    AnnotatedAccessible(const AnnotatedAccessible &) = delete;
    AnnotatedAccessible &operator=(const AnnotatedAccessible &) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **out) override
    {
        if (!out)
            return E_POINTER;
        // These three must give the wrapper itself: passed on, the query would return an object
        // that knows nothing of the annotation.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible *>(this);
            // A pointer given out here carries a reference of its own, which the receiver
            // releases.
            AddRef();
            return S_OK;
        }
        // IEnumVARIANT, IOleWindow and the like: the standard object's.
        return m_standard->QueryInterface(iid, out);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&m_references)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The new count is kept in a local, as m_references is gone once the object has deleted
        // itself.
        const LONG left = InterlockedDecrement(&m_references);
        if (left == 0)
            delete this;
        return ULONG(left);
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override { return m_standard->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo **info) override
    {
        return m_standard->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR *names, UINT count, LCID locale, DISPID *ids) override
    {
        return m_standard->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS *parameters,
                                     VARIANT *result, EXCEPINFO *exception, UINT *wrongArgument) override
    {
        return m_standard->Invoke(id, iid, locale, flags, parameters, result, exception, wrongArgument);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override
    {
        // Both conditions must hold: with child id 0 and the name "Total" the reader gets "Total";
        // with child id 1, or an empty name, the standard object answers.
        if (isSelf(child) && !m_annotation->name.empty())
            return answer(m_annotation->name, name);
        return m_standard->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *description) override
    {
        if (isSelf(child) && !m_annotation->description.empty())
            return answer(m_annotation->description, description);
        return m_standard->get_accDescription(child, description);
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override { return m_standard->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long *count) override { return m_standard->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override
    {
        return m_standard->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override
    {
        return m_standard->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override
    {
        return m_standard->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override
    {
        return m_standard->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override
    {
        return m_standard->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, long *topic) override
    {
        return m_standard->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override
    {
        return m_standard->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *child) override { return m_standard->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *children) override
    {
        return m_standard->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override
    {
        return m_standard->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        return m_standard->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long *left, long *top, long *width, long *height, VARIANT child) override
    {
        return m_standard->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT *end) override
    {
        return m_standard->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT *child) override
    {
        return m_standard->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return m_standard->accDoDefaultAction(child);
    }
    // A name set by a client goes to the standard object and leaves the annotation alone, so an
    // annotated name still wins in get_accName().
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return m_standard->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return m_standard->put_accValue(child, value);
    }

private:
    // Private, so that code outside the class can neither delete the object nor put it on the
    // stack: it ends through Release().
    ~AnnotatedAccessible() { m_standard->Release(); }

    IAccessible *m_standard;
    SharedAnnotation m_annotation;
    // Starts at one for the creator, which must call Release() once it has handed the object on.
    LONG m_references = 1;
};

// Builds a new wrapper for each request and returns the value to answer WM_GETOBJECT with, or 0
// when a step fails, on which the caller falls back to the default handling.
LRESULT annotatedObject(HWND control, const SharedAnnotation &annotation, WPARAM wParam)
{
    const ComCalls &calls = comCalls();
    if (!calls.complete())
        return 0;
    // The object crosses into the screen reader's process through COM,
    // which this thread joins the first time a reader asks.
    thread_local const HRESULT joined = calls.initialize(nullptr, COINIT_APARTMENTTHREADED);
    (void)joined;
    IAccessible *standard = nullptr;
    if (FAILED(calls.createStandardObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                          reinterpret_cast<void **>(&standard))))
        return 0;
    auto *annotated = new AnnotatedAccessible(standard, annotation);
    const LRESULT result = calls.resultFromObject(__uuidof(IAccessible), wParam, annotated);
    // Drops the creator's reference. If handing the object over failed and nothing else holds it,
    // the count goes from 1 to 0, and the wrapper deletes itself and releases the standard object.
    annotated->Release();
    // Errors are negative HRESULTs; as 0 they cannot reach the reader as if they were an object.
    return result > 0 ? result : 0;
}

LRESULT CALLBACK answerScreenReaders(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    auto *annotation = reinterpret_cast<SharedAnnotation *>(data);
    // OBJID_CLIENT is negative (-4), and in a 64-bit program lParam may come without its sign
    // extended, as 0x00000000FFFFFFFC. The cast compares the low 32 bits, which match either way.
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        if (const LRESULT object = annotatedObject(control, *annotation, wParam))
            return object;
    } else if (message == WM_NCDESTROY) {
        // This is the last message a window gets, so the control's share must go here. The message
        // still goes on to the control's own procedure below.
        RemoveWindowSubclass(control, answerScreenReaders, SubclassId);
        RemovePropW(control, AnnotationProperty);
        delete annotation;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

// Gives null for a control that was never described, or whose property WM_NCDESTROY has already
// removed.
Annotation *annotationOf(HWND control)
{
    auto *annotation = static_cast<SharedAnnotation *>(GetPropW(control, AnnotationProperty));
    return annotation ? annotation->get() : nullptr;
}

} // namespace

void describeForScreenReaders(HWND control, std::string_view name, std::string_view description)
{
    // A control described before keeps its subclass and its annotation object; only the texts are
    // replaced, and no event is sent for it.
    if (Annotation *annotation = annotationOf(control)) {
        *annotation = {wide(name), wide(description)};
        return;
    }
    // The subclass carries just a pointer-sized number, so the control's share is a shared_ptr on
    // the heap.
    auto *annotation = new SharedAnnotation(std::make_shared<Annotation>(Annotation{wide(name), wide(description)}));
    // Without the subclass nothing would free the share later, so it is freed at once and the
    // control keeps what the system derives.
    if (!SetWindowSubclass(control, answerScreenReaders, SubclassId, reinterpret_cast<DWORD_PTR>(annotation))) {
        delete annotation;
        return;
    }
    SetPropW(control, AnnotationProperty, annotation);
}

void changeAccessibleDescription(HWND control, std::string_view description, Change change)
{
    // A control without an annotation is left as it is: nothing is stored and no event is sent.
    Annotation *annotation = annotationOf(control);
    if (!annotation)
        return;
    // The text is in place before the event goes out, since a reader that hears of the change may
    // ask for the description at once.
    annotation->description = wide(description);
    if (change == Change::Told)
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace widgets_win32
