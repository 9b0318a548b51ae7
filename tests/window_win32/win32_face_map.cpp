// The map window as the user drives and reads it: its size set as a user drags its border, the
// pointer and the wheel as the system sends them, and its pixels read back from the screen.
// The face's header first: windows.h and the controls' messages.
#include "window_win32/win32_face.h"

#include "window_win32/wide_text.h"

namespace tilewright::testing {
namespace {

SIZE ClientSize(HWND window) {
  RECT client{};
  ::GetClientRect(window, &client);
  return {client.right, client.bottom};
}

}  // namespace

HWND Win32Face::MapWindow() const { return window_->MapWindow().Handle(); }
HWND Win32Face::MapView() const { return window_->MapWindow().View(); }

// Where the scroll bars stand: the pixel of the picture at the map part's top-left corner.
PixelPoint Win32Face::MapScrolled() const {
  return {::GetScrollPos(MapView(), SB_HORZ), ::GetScrollPos(MapView(), SB_VERT)};
}

POINT Win32Face::InMapView(PixelPoint inPicture) const {
  const PixelPoint scrolled = MapScrolled();
  return {inPicture.X - scrolled.X, inPicture.Y - scrolled.Y};
}

// The window's border dragged until its map part has the size asked for; what lies around the
// map part may change with the width, so it is measured again each time.
void Win32Face::SizeMapView(int width, int height) {
  ASSERT_NE(MapWindow(), nullptr) << "no map window";
  // Tall first, so that the map part is not squeezed to nothing by the legend under it.
  RECT first{};
  ::GetWindowRect(MapWindow(), &first);
  ::SetWindowPos(MapWindow(), nullptr, 0, 0, first.right - first.left, ::GetSystemMetrics(SM_CYSCREEN),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (int tries = 0; tries < 4; ++tries) {
    const SIZE now = ClientSize(MapView());
    if (now.cx == width && now.cy == height) break;
    RECT frame{};
    ::GetWindowRect(MapWindow(), &frame);
    ::SetWindowPos(MapWindow(), nullptr, 0, 0, frame.right - frame.left + width - now.cx,
                   frame.bottom - frame.top + height - now.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    HandleMessages();
  }
  const SIZE now = ClientSize(MapView());
  EXPECT_EQ(now.cx, width);
  EXPECT_EQ(now.cy, height);
}

// The pointer moved there: the system's cursor, and the move the window gets for it.
void Win32Face::PointAtMap(PixelPoint inPicture) {
  POINT at = InMapView(inPicture);
  const LPARAM inView = MAKELPARAM(at.x, at.y);
  ::ClientToScreen(MapView(), &at);
  ::SetCursorPos(at.x, at.y);
  ::PostMessageW(MapView(), WM_MOUSEMOVE, 0, inView);
  HandleMessages();
}

// The pointer moved off the window: the system tells the window it left, once it notices.
void Win32Face::PointAwayFromMap() {
  RECT frame{};
  ::GetWindowRect(MapWindow(), &frame);
  ::SetCursorPos(frame.right + 20, frame.bottom + 20);
  ::PostMessageW(MapView(), WM_MOUSELEAVE, 0, 0);
  HandleMessages();
}

void Win32Face::WheelOnMap(int notches, PixelPoint inPicture) {
  PointAtMap(inPicture);
  POINT at = InMapView(inPicture);
  ::ClientToScreen(MapView(), &at);
  ::PostMessageW(MapView(), WM_MOUSEWHEEL, MAKEWPARAM(0, notches * WHEEL_DELTA), MAKELPARAM(at.x, at.y));
  HandleMessages();
}

// A click on its title bar makes it the active window, with the keyboard.
void Win32Face::PressKeysInMapWindow(std::string_view keys) {
  ::SetActiveWindow(MapWindow());
  HandleMessages();
  EXPECT_EQ(::GetActiveWindow(), MapWindow());
  PressKeys(keys);
}

void Win32Face::CloseMapWindow() {
  ::SendMessageW(MapWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
  HandleMessages();
}

// Pressed, moved by way of the middle and let go, as the system sends the left button's messages
// to the map part, which keeps the pointer while the button is held.
void Win32Face::DragOnMap(PixelPoint from, PixelPoint to) {
  const POINT start = InMapView(from);
  const POINT end = InMapView(to);
  const POINT middle{(start.x + end.x) / 2, (start.y + end.y) / 2};
  ::PostMessageW(MapView(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(start.x, start.y));
  for (const POINT at : {middle, end}) ::PostMessageW(MapView(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  ::PostMessageW(MapView(), WM_LBUTTONUP, 0, MAKELPARAM(end.x, end.y));
  HandleMessages();
}

// With Shift held down: the keyboard's state says so, and the click's messages carry it.
void Win32Face::ShiftClickOnMap(PixelPoint inPicture) {
  BYTE keys[256] = {};
  ::GetKeyboardState(keys);
  const BYTE shiftBefore = keys[VK_SHIFT];
  keys[VK_SHIFT] |= 0x80;
  ::SetKeyboardState(keys);
  const POINT at = InMapView(inPicture);
  ::PostMessageW(MapView(), WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(at.x, at.y));
  ::PostMessageW(MapView(), WM_LBUTTONUP, MK_SHIFT, MAKELPARAM(at.x, at.y));
  HandleMessages();
  keys[VK_SHIFT] = shiftBefore;
  ::SetKeyboardState(keys);
}

// Reached with the keyboard, opened with F4, the arrows moved to the item and Enter pressed on
// it, which closes the list with that choice. A disabled list is not reached.
void Win32Face::ChooseFromList(HWND list, int index) {
  if (list == nullptr || ::IsWindowEnabled(list) == FALSE) return;
  ::SetActiveWindow(MapWindow());
  ::SetFocus(list);
  HandleMessages();
  PressKey(VK_F4);
  EXPECT_NE(::SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0), FALSE) << "the list did not open";
  const auto count = static_cast<int>(::SendMessageW(list, CB_GETCOUNT, 0, 0));
  for (int press = 0; press < count && ::SendMessageW(list, CB_GETCURSEL, 0, 0) < index; ++press) PressKey(VK_DOWN);
  for (int press = 0; press < count && ::SendMessageW(list, CB_GETCURSEL, 0, 0) > index; ++press) PressKey(VK_UP);
  PressKey(VK_RETURN);
  EXPECT_EQ(::SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0), FALSE) << "the list stayed open";
}

void Win32Face::ChooseOwnerLimit(int index) { ChooseFromList(window_->MapWindow().LimitsBar().OwnerList(), index); }
void Win32Face::ChooseRiverLimit(int index) { ChooseFromList(window_->MapWindow().LimitsBar().RiverList(), index); }

// Pressed and let go over its middle.
void Win32Face::ClickAnyLandmass() {
  const HWND button = window_->MapWindow().LimitsBar().AnyLandmassButton();
  if (button == nullptr || ::IsWindowEnabled(button) == FALSE) return;
  RECT client{};
  ::GetClientRect(button, &client);
  const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
  ::PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, middle);
  ::PostMessageW(button, WM_LBUTTONUP, 0, middle);
  HandleMessages();
}

// Read back from the bar's controls as they stand.
LimitsShown Win32Face::MapLimits() const {
  const win32::MapLimitsBar& bar = window_->MapWindow().LimitsBar();
  if (bar.OwnerList() == nullptr) return {};
  const auto enabled = [](HWND control) { return ::IsWindowEnabled(control) != FALSE; };
  return {static_cast<int>(::SendMessageW(bar.OwnerList(), CB_GETCURSEL, 0, 0)),
          static_cast<int>(::SendMessageW(bar.RiverList(), CB_GETCURSEL, 0, 0)),
          win32::Utf8(WindowText(bar.LandmassText())), win32::Utf8(WindowText(bar.AreaText())),
          enabled(bar.OwnerList()) && enabled(bar.RiverList()) && enabled(bar.AnyLandmassButton())};
}

bool Win32Face::MapWindowShown() const { return MapWindow() != nullptr && ::IsWindowVisible(MapWindow()) != FALSE; }

std::string Win32Face::MapWindowTitle() const { return MapWindow() != nullptr ? win32::Utf8(WindowText(MapWindow())) : ""; }

std::string Win32Face::MapStatus() const {
  const HWND status = window_->MapWindow().StatusBar();
  if (status == nullptr) return "";
  std::wstring text(LOWORD(::SendMessageW(status, SB_GETTEXTLENGTHW, 0, 0)) + std::size_t{1}, L'\0');
  text.resize(LOWORD(::SendMessageW(status, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text.data()))));
  return win32::Utf8(text);
}

std::string Win32Face::MapNotice() const {
  const HWND notice = window_->MapWindow().Notice();
  if (notice == nullptr || !::IsWindowVisible(notice)) return "";
  return win32::Utf8(WindowText(notice));
}

// The picture's size is what its scroll bars span; nothing while no picture is shown.
PixelSize Win32Face::MapPictureSize() const {
  if (MapView() == nullptr || !::IsWindowVisible(MapView())) return {};
  PixelSize size;
  for (const auto& [bar, side] : {std::pair{SB_HORZ, &size.Width}, std::pair{SB_VERT, &size.Height}}) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE;
    ::GetScrollInfo(MapView(), bar, &info);
    *side = info.nMax - info.nMin + 1;
  }
  return size;
}

picture::Rgb Win32Face::MapPixel(PixelPoint inPicture) const {
  ::UpdateWindow(MapView());
  const POINT at = InMapView(inPicture);
  const HDC dc = ::GetDC(MapView());
  const COLORREF pixel = ::GetPixel(dc, at.x, at.y);
  ::ReleaseDC(MapView(), dc);
  return {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)};
}

}  // namespace tilewright::testing
