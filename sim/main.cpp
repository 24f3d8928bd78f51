// vyn708k-sim: one simulated VYN 708K module on a pseudo-terminal.
#include <poll.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <string>

#include "ModuleSimulator.h"
#include "SimCommands.h"
#include "ThreadTimerSlack.h"

namespace {

// Reads stdin commands line by line without blocking the signal check.
class CommandReader {
 public:
  // Returns false at the end of stdin.
  bool readAvailable(vynsim::ModuleSimulator& simulator, bool& quit) {
    char chunk[512];
    const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
    if (n <= 0) return false;
    pending_.append(chunk, static_cast<size_t>(n));
    for (size_t end; (end = pending_.find('\n')) != std::string::npos;) {
      const std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      const vynsim::SimCommand command = vynsim::parseCommand(line);
      if (command.kind == vynsim::SimCommand::Kind::Invalid) {
        std::cout << "error: " << command.error << std::endl;
        continue;
      }
      if (command.kind == vynsim::SimCommand::Kind::Quit) {
        quit = true;
        return true;
      }
      vynsim::applyCommand(simulator, command);
      std::cout << "ok" << std::endl;
    }
    return true;
  }

 private:
  std::string pending_;
};

// Commands come from a pipe or a terminal. Anything else, such as the
// /dev/null that a background job of a script gets, is not read, so that the
// program then serves until a signal.
bool stdinCarriesCommands() {
  struct stat st {};
  if (fstat(STDIN_FILENO, &st) != 0) return false;
  return isatty(STDIN_FILENO) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode);
}

}  // namespace

int main(int argc, char** argv) {
  // Before any thread starts: the serving thread inherits it, so answers go out on time.
  const bool fineSlack = vynsim::setFineTimerSlack();
  const int slackError = errno;
  const std::string name = argc > 0 ? argv[0] : "vyn708k-sim";
  if (!fineSlack) {
    std::cerr << name << ": warning: the timer slack stays as it was: " << std::strerror(slackError)
              << "\n";
  }
  const vynsim::ProgramOptions options = vynsim::parseProgramOptions({argv + 1, argv + argc});
  if (options.help) {
    vynsim::printUsage(std::cout, name);
    return 0;
  }
  if (!options.error.empty()) {
    std::cerr << name << ": " << options.error << "\n";
    vynsim::printUsage(std::cerr, name);
    return 2;
  }

  // SIGINT and SIGTERM arrive through a descriptor, so that the simulator's
  // destructor removes the link on the way out.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  const int signals = signalfd(-1, &stopSignals, SFD_CLOEXEC);
  std::signal(SIGPIPE, SIG_IGN);

  try {
    vynsim::ModuleSimulator simulator(options.simulator);
    simulator.start();
    std::cout << simulator.devicePath() << std::endl;

    CommandReader reader;
    bool quit = false;
    bool stdinOpen = options.readCommands && stdinCarriesCommands();
    while (!quit) {
      pollfd fds[2] = {{signals, POLLIN, 0}, {stdinOpen ? STDIN_FILENO : -1, POLLIN, 0}};
      if (poll(fds, 2, -1) < 0) continue;
      if (fds[0].revents) break;
      if (fds[1].revents && !reader.readAvailable(simulator, quit)) break;  // end of stdin
    }
  } catch (const std::exception& e) {
    std::cerr << name << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
