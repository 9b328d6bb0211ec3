// careless-user: does anything at any moment, and prints each run that goes wrong as an input script.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "tests/careless/Trial.h"

namespace {

// The output is itself a script: the seed, the failure and each line of the report are comments,
// followed by the setup, the scene and the actions in the order in which they must be played.
void Print(unsigned seed, const Lines& scene, const Trial& trial) {
  std::cout << "# Seed " << seed << ": " << trial.failure << ". Play it with --keep-going.\n";
  std::istringstream report(trial.report);
  for (std::string line; std::getline(report, line);) std::cout << "#   " << line << '\n';
  for (const auto& line : trial.setup) std::cout << line << '\n';
  for (const auto& line : scene) std::cout << line << '\n';
  std::cout << "# The careless user:\n";
  for (const auto& line : trial.actions) std::cout << line << '\n';
  std::cout << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned first = 1;
  unsigned runs = 10;
  int actions = 200;
  std::string favourite;
  bool asPlayed = false;
  bool listsCoverage = false;

  CLI::App options("Plays a careless user on a sketch that holds every kind of element.", "careless-user");
  options.add_option("--seed", first, "The seed of the first run; each further run takes the next");
  options.add_option("--runs", runs);
  options.add_option("--actions", actions, "In each run");
  options.add_option("--favour", favourite, "Mostly start the headers that have this text in their identifier");
  options.add_flag("--no-shrink", asPlayed, "Print a failing run as it was played");
  options.add_flag("--coverage", listsCoverage,
                   "List the commands, states and dialogs, each with the runs that got there");
  CLI11_PARSE(options, argc, argv);

  Lines scene;
  std::ifstream file(SCENE);
  for (std::string line; std::getline(file, line);) scene.push_back(line);
  // The comma operator prints the message and then returns 2, which sets an unreadable or empty
  // scene apart from a failed run, which returns 1.
  if (scene.empty()) return std::cerr << SCENE ": cannot be read\n", 2;

  std::size_t played = 0;
  unsigned failed = 0;
  Coverage coverage;
  for (unsigned seed = first; seed < first + runs; ++seed) {
    // Each seed gets a user of its own, so a run does not depend on those before it: run 3 from
    // seed 5 has seed 7 and can be repeated alone with --seed 7 --runs 1.
    const Trial trial = Improvise(scene, CarelessUser(seed, favourite), actions);
    played += trial.actions.size();
    // Merged before successful runs are skipped, so they count too. Adding 0 keeps places that
    // were never visited in the list.
    for (const auto& [place, visits] : trial.coverage.visits) coverage.visits[place] += visits;
    if (trial.failure.empty()) continue;
    ++failed;
    Print(seed, scene, asPlayed ? trial : Shrink(scene, trial));
  }
  if (listsCoverage) {
    for (const auto& [place, visits] : coverage.visits) std::cout << "# " << visits << '\t' << place << '\n';
  }
  std::cout << "# " << played << " actions in " << runs << " runs, of which " << failed << " went wrong\n";
  return failed ? 1 : 0;
}
