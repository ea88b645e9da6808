// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "tests/windows/driven.h"

#include "tests/windows/win32.h"

#include <commctrl.h>
#include <cstdio>

#include <stdexcept>
#include <string>
#include <utility>

namespace driven {
namespace {

struct Search {
    DWORD process;
    const wchar_t *className;
    bool hiddenToo;
    std::vector<HWND> found;
};

BOOL CALLBACK collect(HWND window, LPARAM parameter)
{
    auto *search = reinterpret_cast<Search *>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t name[64];
    GetClassNameW(window, name, 64);
    if (process == search->process && (search->hiddenToo || IsWindowVisible(window))
        && lstrcmpW(name, search->className) == 0)
        search->found.push_back(window);
    return TRUE;
}

void send(std::vector<INPUT> inputs)
{
    SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
}

// A move of the mouse to `x`, `y` on the screen, in SendInput's units.
INPUT mouseMove(int x, int y)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    const int width = GetSystemMetrics(SM_CXSCREEN) - 1, height = GetSystemMetrics(SM_CYSCREEN) - 1;
    input.mi.dx = x * 65535 / width;
    input.mi.dy = y * 65535 / height;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

INPUT keyInput(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

BOOL CALLBACK findIcon(HWND control, LPARAM parameter)
{
    DWORD_PTR icon = 0;
    if ((GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
        SendMessageTimeoutW(control, STM_GETICON, 0, 0, SMTO_NORMAL, 5000, &icon);
    if (icon)
        *reinterpret_cast<HWND *>(parameter) = control;
    return icon == 0;
}

// The pixels of a screen rectangle, row by row.
std::vector<COLORREF> pixelsOf(HDC source, int x, int y, int width, int height)
{
    std::vector<COLORREF> pixels;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels.push_back(GetPixel(source, x + column, y + row));
    return pixels;
}

// The sign beside a message box's text, as the screen shows it: an icon's
// handle means nothing in another process, its picture does.
Sign signOf(HWND box)
{
    HWND control = nullptr;
    EnumChildWindows(box, findIcon, reinterpret_cast<LPARAM>(&control));
    if (!control)
        return Sign::None;
    RECT place;
    GetWindowRect(control, &place);
    const int width = place.right - place.left, height = place.bottom - place.top;
    const HDC screen = GetDC(nullptr);
    const std::vector<COLORREF> shown = pixelsOf(screen, place.left, place.top, width, height);
    // The warning sign drawn here at the same size, on the box's background.
    const HDC drawn = CreateCompatibleDC(screen);
    const HBITMAP canvas = CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ before = SelectObject(drawn, canvas);
    const HBRUSH background = CreateSolidBrush(shown.front());
    const RECT all{0, 0, width, height};
    FillRect(drawn, &all, background);
    DrawIconEx(drawn, 0, 0, LoadIconW(nullptr, IDI_WARNING), width, height, 0, nullptr, DI_NORMAL);
    const bool warning = pixelsOf(drawn, 0, 0, width, height) == shown;
    SelectObject(drawn, before);
    DeleteObject(background);
    DeleteObject(canvas);
    DeleteDC(drawn);
    ReleaseDC(nullptr, screen);
    return warning ? Sign::Warning : Sign::Other;
}

} // namespace

Divisalix::Divisalix()
{
    const std::wstring program = (programFolder() / "divisalix.exe").wstring();
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Wine on a loaded machine now and then refuses a start right after the
    // previous case's program has ended; a second try a moment later works.
    bool started = false;
    DWORD error = 0;
    for (int attempt = 0; attempt < 3 && !started; ++attempt) {
        if (attempt > 0)
            Sleep(1000);
        started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                 &startup, &m_process);
        error = started ? 0 : GetLastError();
    }
    if (!started)
        throw std::runtime_error("divisalix.exe did not start (error " + std::to_string(error) + ")");
    WaitForInputIdle(m_process.hProcess, 10000);
    waitFor([this] {
        const auto found = windows(Calculadora::ClassName);
        m_converter = found.empty() ? nullptr : found.front();
        return m_converter != nullptr;
    });
    if (!m_converter)
        throw std::runtime_error("divisalix.exe showed no converter window");
}

Divisalix::~Divisalix()
{
    for (const wchar_t *name : {L"#32770", Acercade::ClassName, Calculadora::ClassName})
        for (HWND window : windows(name))
            PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(m_process.hProcess, 5000) != WAIT_OBJECT_0)
        TerminateProcess(m_process.hProcess, 1);
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
}

HWND Divisalix::key(const std::string &name) const
{
    for (const converter::KeyPlace &k : converter::KeyPlaces)
        if (k.name == name)
            return key(k.key);
    return nullptr;
}

std::vector<HWND> Divisalix::windows(const wchar_t *className) const
{
    Search search{m_process.dwProcessId, className, false, {}};
    EnumWindows(collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> Divisalix::allWindows(const wchar_t *className) const
{
    Search search{m_process.dwProcessId, className, true, {}};
    EnumWindows(collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<Divisalix::Tool> Divisalix::tools(HWND tooltip) const
{
    // One block in the program: the tool's record, then room for its text.
    constexpr std::size_t TextRoom = 1024;
    const std::size_t size = sizeof(TOOLINFOW) + TextRoom * sizeof(wchar_t);
    char *remote = static_cast<char *>(
        VirtualAllocEx(m_process.hProcess, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (!remote)
        throw std::runtime_error("no memory in divisalix.exe");
    auto *remoteText = reinterpret_cast<wchar_t *>(remote + sizeof(TOOLINFOW));
    std::vector<Tool> found;
    DWORD_PTR count = 0;
    SendMessageTimeoutW(tooltip, TTM_GETTOOLCOUNT, 0, 0, SMTO_NORMAL, 5000, &count);
    for (DWORD_PTR i = 0; i < count; ++i) {
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        DWORD_PTR answer = 0;
        WriteProcessMemory(m_process.hProcess, remote, &tool, sizeof tool, nullptr);
        SendMessageTimeoutW(tooltip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(remote), SMTO_NORMAL, 5000, &answer);
        ReadProcessMemory(m_process.hProcess, remote, &tool, sizeof tool, nullptr);
        const wchar_t none = L'\0';
        WriteProcessMemory(m_process.hProcess, remoteText, &none, sizeof none, nullptr);
        tool.lpszText = remoteText;
        WriteProcessMemory(m_process.hProcess, remote, &tool, sizeof tool, nullptr);
        SendMessageTimeoutW(tooltip, TTM_GETTEXTW, TextRoom, reinterpret_cast<LPARAM>(remote), SMTO_NORMAL, 5000,
                            &answer);
        std::wstring text(TextRoom, L'\0');
        ReadProcessMemory(m_process.hProcess, remoteText, text.data(), TextRoom * sizeof(wchar_t), nullptr);
        text.resize(text.find(L'\0'));
        found.push_back({reinterpret_cast<HWND>(tool.uId), tool.uFlags, text});
    }
    VirtualFreeEx(m_process.hProcess, remote, 0, MEM_RELEASE);
    return found;
}

HWND Divisalix::about() const
{
    const auto found = windows(Acercade::ClassName);
    return found.empty() ? nullptr : found.front();
}

bool Divisalix::running() const
{
    return WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
}

bool Divisalix::readMessageBox()
{
    const auto boxes = windows(L"#32770");
    if (boxes.empty())
        return false;
    const HWND box = boxes.front();
    m_messages.push_back({text(box), text(GetDlgItem(box, 0xFFFF)), signOf(box)});
    // Read once the box has answered: it stands where it opens by then.
    m_messageFrames.push_back(frame(box));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    waitFor([&] { return !IsWindow(box); });
    return true;
}

void Divisalix::click(HWND button)
{
    DWORD_PTR ignored = 0;
    // A message box is modal: the click returns only when it is closed.
    if (SendMessageTimeoutW(button, BM_CLICK, 0, 0, SMTO_NORMAL, 1000, &ignored))
        return;
    waitFor([this] { return readMessageBox(); });
    SendMessageTimeoutW(button, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &ignored);
}

void Divisalix::focus(HWND window, HWND control)
{
    SetForegroundWindow(window);
    waitFor([window] { return GetForegroundWindow() == window; }, 2000);
    // A second click would be a double click, which selects a word.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    if (!control || info.hwndFocus == control)
        return;
    RECT place;
    GetWindowRect(control, &place);
    INPUT click[3]{};
    for (INPUT &input : click)
        input.type = INPUT_MOUSE;
    const int width = GetSystemMetrics(SM_CXSCREEN) - 1, height = GetSystemMetrics(SM_CYSCREEN) - 1;
    click[0].mi.dx = (place.right - 4) * 65535 / width;
    click[0].mi.dy = (place.top + place.bottom) / 2 * 65535 / height;
    click[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    click[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    click[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(3, click, sizeof(INPUT));
    settle();
}

void Divisalix::mouseClick(HWND control)
{
    RECT place;
    GetWindowRect(control, &place);
    INPUT click[3]{};
    for (INPUT &input : click)
        input.type = INPUT_MOUSE;
    click[0] = mouseMove((place.left + place.right) / 2, (place.top + place.bottom) / 2);
    click[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    click[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(3, click, sizeof(INPUT));
    settle();
}

void Divisalix::pointAt(HWND control)
{
    RECT place;
    GetWindowRect(control, &place);
    send({mouseMove((place.left + place.right) / 2, (place.top + place.bottom) / 2)});
}

void Divisalix::type(const std::wstring &text)
{
    std::vector<INPUT> inputs;
    for (const wchar_t c : text) {
        for (const bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = c;
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            inputs.push_back(input);
        }
    }
    send(inputs);
    settle();
}

void Divisalix::press(std::vector<WORD> keys)
{
    std::vector<INPUT> inputs;
    for (const WORD key : keys)
        inputs.push_back(keyInput(key, false));
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        inputs.push_back(keyInput(*key, true));
    send(inputs);
    settle();
}

void Divisalix::settle()
{
    // Input goes through the window system's queue; the program has taken it
    // when its display no longer changes, and a message box it shows on the
    // way comes up meanwhile.
    std::wstring before = text(display());
    for (int quiet = 0; quiet < 5;) {
        Sleep(40);
        if (readMessageBox()) {
            quiet = 0;
            continue;
        }
        const std::wstring now = text(display());
        quiet = now == before ? quiet + 1 : 0;
        before = now;
    }
}

std::vector<Message> Divisalix::takeMessages()
{
    return std::exchange(m_messages, {});
}

std::wstring text(HWND window)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 5000, &length))
        return L"<no answer>";
    std::wstring result(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, result.size(), reinterpret_cast<LPARAM>(result.data()), SMTO_NORMAL, 5000,
                        &copied);
    result.resize(copied);
    return result;
}

SIZE clientSize(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

RECT frame(HWND window)
{
    RECT place{};
    GetWindowRect(window, &place);
    return place;
}

RECT workArea()
{
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

int configuredDpi()
{
    DWORD dpi = 96, size = sizeof dpi;
    RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", RRF_RT_REG_DWORD, nullptr, &dpi, &size);
    return int(dpi);
}

} // namespace driven
