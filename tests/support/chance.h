#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace nomina {

// The choices of a user who does anything at all. They are the same in every run unless NOMINA_SEED
// gives another seed; NOMINA_STEPS makes the run longer.
class Chance {
 public:
  // While it lives `folder` is the current one, so that a file saved under any name lands there.
  Chance(std::string_view subject, const std::filesystem::path& folder);
  Chance(const Chance&) = delete;
  ~Chance();

  static int Steps();

  int Below(std::size_t limit) { return static_cast<int>(engine_() % limit); }
  bool OneIn(std::size_t times) { return Below(times) == 0; }
  template <class Choices>
  auto Pick(const Choices& choices) {
    return choices[engine_() % std::size(choices)];
  }
  // Plausible or hostile, but never a path out of the folder.
  std::string Text();

 private:
  std::mt19937 engine_;
  std::filesystem::path folder_before_ = std::filesystem::current_path();
};

}  // namespace nomina
