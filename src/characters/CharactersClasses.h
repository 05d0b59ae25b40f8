#pragma once
// Describes the character classes to the reflection registry. Safe to call more than once.
namespace bistro::characters {

void RegisterCharactersClasses();

}  // namespace bistro::characters
