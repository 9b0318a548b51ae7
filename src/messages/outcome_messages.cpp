/*
 * Words how a load or a save went. FailureMessage looks the failure up with WordingOf. It either
 * puts the file's name before the row's sentence or builds the numbered unexpected-error message,
 * adding SystemErrorWords when the failure has a cause.
 */
#include "messages/outcome_messages.h"

#include "editing/request.h"
#include "messages/failure_table.h"
#include "messages/system_error_words.h"

namespace tilewright {
namespace {

std::string Sentence(std::string_view name, std::string_view rest) {
  std::string text(name);
  text += rest;
  return text;
}

// A failure told as what happened, or as an unexpected error with its number, its words and what
// the system said.
std::string FailureMessage(const Failure& failure, std::string_view whileDoing, std::string_view name) {
  const FailureWording wording = WordingOf(failure);
  // A sentence row ignores both the cause and what was being done.
  if (!wording.Sentence.empty()) return Sentence(name, wording.Sentence);
  // ReadError with a DeviceError cause, while loading a.sav, gives "An unexpected error (#57)
  // occurred while loading a.sav.", a blank line, then "The file could not be read: the disk
  // reported an input/output error."
  std::string text = "An unexpected error (#";
  text += std::to_string(wording.Number);
  text += ") occurred while ";
  text += whileDoing;
  text += ' ';
  text += name;
  text += ".\n\n";
  text += wording.Words;
  if (failure.Cause) {
    text += ": ";
    text += SystemErrorWords(*failure.Cause);
  }
  text += '.';
  return text;
}

}  // namespace

std::optional<std::string> LoadMessage(std::string_view name, const LoadOutcome& outcome) {
  if (const Failure* problem = outcome.Problem()) return FailureMessage(*problem, "loading", name);
  return std::nullopt;
}

std::string TooManyMapsMessage(std::string_view name, int maps) {
  // The text spells out "four", so this stops the build if the limit changes.
  static_assert(kMostMaps == 4, "the message spells the limit out");
  return Sentence(name, " holds " + std::to_string(maps) + " maps; Tilewright edits files of at most four maps.");
}

std::string SaveFailureMessage(std::string_view name, const Failure& failure) {
  return FailureMessage(failure, "saving", name);
}

}  // namespace tilewright
