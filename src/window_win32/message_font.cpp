/*
 * Gets the system's message font at a given DPI, and measures a font's line height by selecting it
 * into a device context.
 */
#include "window_win32/message_font.h"

namespace tilewright::win32 {

UniqueFont CreateMessageFont(UINT dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  if (!::SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi)) {
    // Only the system's DPI is at hand: scale its font to the monitor's.
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    // E.g. a height of -12 at a system DPI of 96 becomes -18 at 144.
    metrics.lfMessageFont.lfHeight =
        ::MulDiv(metrics.lfMessageFont.lfHeight, static_cast<int>(dpi), static_cast<int>(::GetDpiForSystem()));
  }
  return UniqueFont(::CreateFontIndirectW(&metrics.lfMessageFont));
}

int TextHeight(HDC dc, HFONT font) {
  const SelectedObject selected(dc, font);
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(dc, &metrics);
  return metrics.tmHeight;
}

}  // namespace tilewright::win32
