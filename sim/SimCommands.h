#pragma once
// The command language of the vyn708k-sim program: its arguments, and the
// commands it reads on stdin while it serves (one per line).
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "ModuleSimulator.h"

namespace vynsim {

struct ProgramOptions {
  SimulatorOptions simulator;
  bool readCommands = true;  // false: ignore stdin, serve until a signal
  bool help = false;
  std::string error;  // not empty: the arguments were bad
};

ProgramOptions parseProgramOptions(const std::vector<std::string>& args);
void printUsage(std::ostream& out, const std::string& programName);

struct SimCommand {
  enum class Kind {
    Fault,
    TypeWord,
    Address,
    Stimulus,
    InputRegister,
    HoldingRegister,
    DiscreteInput,
    Line,
    Reset,
    Quit,
    Invalid
  };
  Kind kind = Kind::Invalid;
  FaultSettings fault;
  int channel = 0;      // Stimulus: 1..8, 0 for all channels
  double fraction = 0;  // Stimulus
  uint16_t number = 0;  // register or input number
  uint16_t value = 0;   // type word, address or register value
  LineSettings line;    // Line
  std::string error;    // Invalid: why
};

SimCommand parseCommand(const std::string& line);
// Applies a command other than Quit and Invalid.
void applyCommand(ModuleSimulator& simulator, const SimCommand& command);

}  // namespace vynsim
