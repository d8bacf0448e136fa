#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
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

  // One of 0 to limit - 1; a limit of 0, which has none, is refused rather than divided by.
  int Below(std::size_t limit) {
    if (limit == 0) throw std::invalid_argument{"nothing is below 0"};
    return static_cast<int>(engine_() % limit);
  }
  bool OneIn(std::size_t times) { return Below(times) == 0; }
  template <class Choices>
  auto Pick(const Choices& choices) {
    return choices[Below(std::size(choices))];
  }
  // Plausible or hostile, but never a path out of the folder.
  std::string Text();

 private:
  std::mt19937 engine_;
  std::filesystem::path folder_before_ = std::filesystem::current_path();
};

}  // namespace nomina
