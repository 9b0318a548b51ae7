#pragma once

#include <optional>

#include "window_model/control.h"

namespace tilewright::win32 {

// The child windows' ids, one per control, in the order of Control. They start at 100: for
// Enter and Esc the dialog manager sends IDOK (1) and IDCANCEL (2), which must name no control.
enum ControlId : int {
  idLblFile = 100,
  idTxtFile,
  idCmdBrowse,
  idTabMaps,
  idFraImprove,
  idCboAddRemove,
  idLblApply,
  idLblToFrom,
  idLstApply,
  idLstImprove,
  idCmdOK,
  idCmdCancel,
  idCmdApply,
  idCmdHelp,
};

inline constexpr int kControlCount = idCmdHelp - idLblFile + 1;
static_assert(idCmdHelp - idLblFile == static_cast<int>(Control::cmdHelp), "one id per control, in order");

constexpr int IdOf(Control control) { return idLblFile + static_cast<int>(control); }

constexpr std::optional<Control> ControlOfId(int id) {
  if (id < idLblFile || id > idCmdHelp) return std::nullopt;
  return static_cast<Control>(id - idLblFile);
}

}  // namespace tilewright::win32
