#pragma once

#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

#include <utility>

namespace tilewright::win32 {

// One handle of the system's, released exactly once by `Release` when its owner goes. Child
// windows and the windows a window owns are not held here: the system destroys them with it.
template <class Handle, class Release>
class Owned {
 public:
  Owned() = default;
  explicit Owned(Handle handle) : handle_(handle) {}
  ~Owned() { Reset(); }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  Owned(Owned&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
  Owned& operator=(Owned&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.handle_, Handle{}));
    return *this;
  }

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != Handle{}; }
  void Reset(Handle handle = Handle{}) {
    const Handle old = std::exchange(handle_, handle);
    if (old != Handle{}) Release{}(old);
  }
  // Forgets the handle without releasing it, for one that the system has already released.
  void Forget() { handle_ = Handle{}; }

 private:
  Handle handle_{};
};

struct DestroyWindowRelease {
  void operator()(HWND window) const { ::DestroyWindow(window); }
};
struct DeleteObjectRelease {
  void operator()(HGDIOBJ object) const { ::DeleteObject(object); }
};
struct DragFinishRelease {
  void operator()(HDROP drop) const { ::DragFinish(drop); }
};
struct FreeLibraryRelease {
  void operator()(HMODULE module) const { ::FreeLibrary(module); }
};
struct LocalFreeRelease {
  void operator()(void* memory) const { ::LocalFree(memory); }
};

// A top-level window of the program's own.
using UniqueWindow = Owned<HWND, DestroyWindowRelease>;
using UniqueFont = Owned<HFONT, DeleteObjectRelease>;
// The files of one drop, which the shell hands over to be released by the window.
using UniqueDrop = Owned<HDROP, DragFinishRelease>;
// A library loaded while the program runs.
using UniqueModule = Owned<HMODULE, FreeLibraryRelease>;
// Memory the system allocated with LocalAlloc for the caller, such as CommandLineToArgvW's.
template <class T>
using LocalMemory = Owned<T*, LocalFreeRelease>;

// A window's device context, for measuring text in it.
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(::GetDC(window)) {}
  ~WindowDc() {
    if (dc_ != nullptr) ::ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// An object selected into a device context until the end of the scope.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), old_(::SelectObject(dc, object)) {}
  ~SelectedObject() { ::SelectObject(dc_, old_); }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

}  // namespace tilewright::win32
