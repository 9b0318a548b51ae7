/*
 * Maps each Control to its name and, for a control with a fixed caption, to that caption from the
 * shared window texts. Both switches list the enumerators by hand, so a new Control needs its case
 * added here.
 */
#include "window_model/control.h"

#include "messages/window_texts.h"

namespace tilewright {

std::string_view ControlName(Control control) {
  switch (control) {
    case Control::lblFile: return "lblFile";
    case Control::txtFile: return "txtFile";
    case Control::cmdBrowse: return "cmdBrowse";
    case Control::tabMaps: return "tabMaps";
    case Control::fraImprove: return "fraImprove";
    case Control::cboAddRemove: return "cboAddRemove";
    case Control::lblApply: return "lblApply";
    case Control::lblToFrom: return "lblToFrom";
    case Control::lstApply: return "lstApply";
    case Control::lstImprove: return "lstImprove";
    case Control::cmdOK: return "cmdOK";
    case Control::cmdCancel: return "cmdCancel";
    case Control::cmdApply: return "cmdApply";
    case Control::cmdHelp: return "cmdHelp";
  }
  // Reached only for a value outside the enumerators, which gets an empty name.
  return {};
}

std::string_view CaptionOf(Control control) {
  switch (control) {
    case Control::lblFile: return captions::lblFile;
    case Control::cmdBrowse: return captions::cmdBrowse;
    case Control::fraImprove: return captions::fraImprove;
    case Control::lblApply: return captions::lblApply;
    case Control::cmdOK: return captions::cmdOK;
    case Control::cmdCancel: return captions::cmdCancel;
    case Control::cmdApply: return captions::cmdApply;
    case Control::cmdHelp: return captions::cmdHelp;
    // A control whose text the model sets, or which shows no text, has no caption here and gets an
    // empty view.
    default: return {};
  }
}

}  // namespace tilewright
