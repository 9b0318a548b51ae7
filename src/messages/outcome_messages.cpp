#include "messages/outcome_messages.h"

#include "editing/request.h"
#include "messages/failure_descriptions.h"

namespace tilewright {
namespace {

std::string UnexpectedError(const Failure& failure, std::string_view whileDoing, std::string_view name) {
  std::string text = "An unexpected error (#";
  text += std::to_string(failure.Number());
  text += ") occurred while ";
  text += whileDoing;
  text += ' ';
  text += name;
  text += ".\n\n";
  text += FailureDescription(failure);
  return text;
}

std::string Sentence(std::string_view name, std::string_view rest) {
  std::string text(name);
  text += rest;
  return text;
}

}  // namespace

std::optional<std::string> LoadMessage(std::string_view name, const LoadOutcome& outcome) {
  switch (outcome.Result()) {
    case LoadOutcome::Kind::Loaded:
      return std::nullopt;
    case LoadOutcome::Kind::NotValid:
      return Sentence(name, " is not a valid Civilization II savegame or scenario.");
    case LoadOutcome::Kind::UnknownVersion:
      return Sentence(name, " has an unknown Civilization II version number.");
    case LoadOutcome::Kind::LoadFailed:
      if (outcome.Problem()->Kind == FailureKind::NotFound) return Sentence(name, " was not found.");
      return UnexpectedError(*outcome.Problem(), "loading", name);
  }
  return std::nullopt;
}

std::string TooManyMapsMessage(std::string_view name, int maps) {
  static_assert(kMostMaps == 4, "the message spells the limit out");
  return Sentence(name, " holds " + std::to_string(maps) + " maps; Tilewright edits files of at most four maps.");
}

std::string SaveFailureMessage(std::string_view name, const Failure& failure) {
  return UnexpectedError(failure, "saving", name);
}

}  // namespace tilewright
