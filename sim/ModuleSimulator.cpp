#include "ModuleSimulator.h"

#include <fcntl.h>
#include <modbus/modbus.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include "Frames.h"
#include "ModuleModel.h"
#include "PseudoTerminal.h"
#include "SystemError.h"
#include "ToolLine.h"
#include "module/RegisterMap.h"

namespace vynsim {
namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t MaxLoggedRequests = 100000;  // oldest entries are dropped beyond this
constexpr int BitsPerByteOnLine = 10;         // start bit, 8 data bits, stop bit

// The fault as it applies to one request: none for a request outside its number.
FaultSettings faultFor(const FaultSettings& fault, const LoggedRequest& request) {
  if (fault.onlyNumber == 0 || fault.kind == Fault::StalledLine) return fault;
  const int address = fault.onlyNumber - 1;
  const bool touched = address >= request.address && address < request.address + request.count;
  return touched ? fault : FaultSettings{};
}

}  // namespace

struct ModuleSimulator::Impl {
  explicit Impl(SimulatorOptions opts)
      : options(std::move(opts)),
        model(options.moduleType, options.line),
        slave(options.slaveAddress) {}
  ~Impl();

  void openLine();
  void closeLine();
  void serve();
  void serveOneRequest();
  void resetContext();
  bool toolLineMatches() const;
  Frame buildAnswer(const uint8_t* request, int length, const LoggedRequest& logged,
                    const FaultSettings& fault);
  void sendAnswer(const Frame& answer, const FaultSettings& fault, size_t requestLength);
  void writeOut(const uint8_t* data, size_t length);
  void writeNow(const uint8_t* data, size_t length);
  void writePaced(const uint8_t* data, size_t length);
  // False when stopping, or with heedRequests when the tool sends a new
  // request meanwhile.
  bool waitUntil(Clock::time_point deadline, bool heedRequests = false);
  Clock::duration byteTime() const;

  SimulatorOptions options;
  mutable std::mutex mutex;  // guards model, fault, slave and log
  ModuleModel model;
  FaultSettings fault;
  uint8_t slave;
  std::deque<LoggedRequest> log;

  std::unique_ptr<PseudoTerminal> pty;
  modbus_t* ctx = nullptr;
  int answerIn = -1;   // libmodbus writes its answer here ...
  int answerOut = -1;  // ... and it is read back here before going on the line
  int wakeRead = -1;
  int wakeWrite = -1;
  std::thread thread;
};

ModuleSimulator::Impl::~Impl() {
  closeLine();
  if (ctx) modbus_free(ctx);
}

// pty is replaced under the mutex, since setFault reaches it from other threads.
void ModuleSimulator::Impl::openLine() {
  if (pty) return;
  auto line = std::make_unique<PseudoTerminal>(options.linkPath);
  std::lock_guard lock(mutex);
  pty = std::move(line);
  pty->holdToolOutput(fault.kind == Fault::StalledLine);
}

void ModuleSimulator::Impl::closeLine() {
  {
    std::lock_guard lock(mutex);
    pty.reset();
  }
  for (int* fd : {&answerIn, &answerOut, &wakeRead, &wakeWrite}) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }
}

Clock::duration ModuleSimulator::Impl::byteTime() const {
  if (options.pacingBaud == 0) return Clock::duration::zero();
  return std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(static_cast<double>(BitsPerByteOnLine) / options.pacingBaud));
}

bool ModuleSimulator::Impl::waitUntil(Clock::time_point deadline, bool heedRequests) {
  for (;;) {
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) return true;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    timespec ts{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    pollfd fds[2] = {{wakeRead, POLLIN, 0}, {pty->masterFd(), POLLIN, 0}};
    if (ppoll(fds, heedRequests ? 2 : 1, &ts, nullptr) > 0) return false;
  }
}

void ModuleSimulator::Impl::serve() {
  for (;;) {
    pollfd fds[2] = {{pty->masterFd(), POLLIN, 0}, {wakeRead, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[1].revents) return;
    if (fds[0].revents & POLLIN) {
      serveOneRequest();
    } else if (fds[0].revents) {
      waitUntil(Clock::now() + std::chrono::milliseconds(10));  // line trouble: do not spin
    }
  }
}

void ModuleSimulator::Impl::resetContext() {
  modbus_t* fresh = modbus_new_rtu("/dev/null", 9600, 'N', 8, 1);  // the device is never opened
  if (!fresh) {
    if (!ctx) throwErrno("modbus_new_rtu");
    return;  // keep serving with the old context
  }
  if (ctx) modbus_free(ctx);
  ctx = fresh;
  modbus_set_byte_timeout(ctx, 0, 200000);
  // serve() calls modbus_receive only once the line has data; should that data
  // be flushed away meanwhile, give up rather than wait for ever (stop() could
  // not end the thread then).
  modbus_set_indication_timeout(ctx, 0, 500000);
  if (pty) modbus_set_socket(ctx, pty->masterFd());
}

void ModuleSimulator::Impl::serveOneRequest() {
  uint8_t request[MODBUS_RTU_MAX_ADU_LENGTH];
  {
    std::lock_guard lock(mutex);
    modbus_set_slave(ctx, slave);
  }
  const int length = modbus_receive(ctx, request);
  if (length < 0) {
    modbus_flush(ctx);  // a damaged or unknown frame: drop what is left of it
    return;
  }
  if (length == 0) {
    // For another slave: a module on a bus stays silent. libmodbus would now
    // take the next frame for that slave's answer and drop it; with no other
    // slave on this line that frame is the tool's next request, so start afresh.
    resetContext();
    return;
  }

  const LoggedRequest logged = parseRequest(request, length);
  FaultSettings current;
  Frame answer;
  {
    std::lock_guard lock(mutex);
    if (!toolLineMatches()) return;  // the module does not make out a frame at all
    log.push_back(logged);
    if (log.size() > MaxLoggedRequests) log.pop_front();
    current = faultFor(fault, logged);
    if (current.kind == Fault::Silent) return;
    answer = buildAnswer(request, length, logged, current);
  }
  sendAnswer(shapeAnswer(std::move(answer), current), current, static_cast<size_t>(length));
}

// With the mutex held: the tool's baud rate and stop bits are the module's.
bool ModuleSimulator::Impl::toolLineMatches() const {
  const std::optional<ToolLine> tool = readToolLine(pty->masterFd());
  const LineSettings& line = model.lineSettings();
  return tool && tool->baudRate == line.baudRate && tool->stopBits == line.stopBits;
}

// Builds the module's answer with the mutex held. libmodbus writes its answer
// into a socket pair, from which it is read back so that faults and pacing can
// be applied before it goes on the line.
Frame ModuleSimulator::Impl::buildAnswer(const uint8_t* request, int length,
                                         const LoggedRequest& logged,
                                         const FaultSettings& current) {
  if (current.kind == Fault::Exception) return exceptionAnswer(request, current.exceptionCode);
  model.advance(Clock::now());
  if (const uint8_t refusal = model.refusal(logged)) return exceptionAnswer(request, refusal);
  modbus_set_socket(ctx, answerIn);
  modbus_reply(ctx, request, length, model.mapping());
  modbus_set_socket(ctx, pty->masterFd());
  model.applyWrite(logged);

  Frame frame(MODBUS_RTU_MAX_ADU_LENGTH + 8);
  const ssize_t n = read(answerOut, frame.data(), frame.size());
  frame.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return frame;
}

// A late answer comes after its delay whatever the tool does meanwhile, as from
// a module that does not know the tool has given up: when the delay outlasts
// the tool's wait, it arrives while the tool waits for its next answer. The
// rest of a paused answer is abandoned when the tool sends its next request.
void ModuleSimulator::Impl::sendAnswer(const Frame& answer, const FaultSettings& current,
                                       size_t requestLength) {
  if (answer.empty()) return;
  if (options.pacingBaud &&
      !waitUntil(Clock::now() + byteTime() * static_cast<int>(requestLength))) {
    return;  // the request's own wire time
  }
  if (current.kind == Fault::Late &&
      !waitUntil(Clock::now() + std::chrono::milliseconds(current.delayMs))) {
    return;
  }

  constexpr size_t PauseAfter = 4;
  if (current.kind == Fault::PauseInside && answer.size() > PauseAfter) {
    writeOut(answer.data(), PauseAfter);
    if (!waitUntil(Clock::now() + std::chrono::milliseconds(current.delayMs), true)) return;
    writeOut(answer.data() + PauseAfter, answer.size() - PauseAfter);
  } else {
    writeOut(answer.data(), answer.size());
  }
}

void ModuleSimulator::Impl::writeOut(const uint8_t* data, size_t length) {
  if (options.pacingBaud) {
    writePaced(data, length);
  } else {
    writeNow(data, length);
  }
}

void ModuleSimulator::Impl::writeNow(const uint8_t* data, size_t length) {
  while (length > 0) {
    const ssize_t n = write(pty->masterFd(), data, length);
    if (n > 0) {
      data += n;
      length -= static_cast<size_t>(n);
    } else if (n < 0 && errno == EAGAIN) {
      // The tool's side is not reading and its queue is full: wait briefly, as
      // a line would simply lose what nobody listens to.
      pollfd out{pty->masterFd(), POLLOUT, 0};
      if (poll(&out, 1, 100) <= 0) return;
    } else if (!(n < 0 && errno == EINTR)) {
      return;
    }
  }
}

// Each byte goes out when its last bit would have reached the other end.
void ModuleSimulator::Impl::writePaced(const uint8_t* data, size_t length) {
  const auto start = Clock::now();
  const auto perByte = byteTime();
  size_t sent = 0;
  while (sent < length) {
    const auto elapsed = Clock::now() - start;
    size_t due = std::min<size_t>(length, static_cast<size_t>(elapsed / perByte));
    if (due > sent) {
      writeNow(data + sent, due - sent);
      sent = due;
      continue;
    }
    if (!waitUntil(start + perByte * static_cast<int>(sent + 1))) return;
  }
}

ModuleSimulator::ModuleSimulator(SimulatorOptions options)
    : impl_(std::make_unique<Impl>(std::move(options))) {
  impl_->openLine();
  impl_->resetContext();
}

ModuleSimulator::~ModuleSimulator() { stop(); }

void ModuleSimulator::start() {
  Impl& d = *impl_;
  if (d.thread.joinable()) return;
  d.openLine();
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) throwErrno("socketpair");
  d.answerIn = pair[0];
  d.answerOut = pair[1];
  fcntl(d.answerOut, F_SETFL, O_NONBLOCK);
  int wake[2];
  if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) throwErrno("pipe2");
  d.wakeRead = wake[0];
  d.wakeWrite = wake[1];
  modbus_set_socket(d.ctx, d.pty->masterFd());
  d.thread = std::thread([&d] { d.serve(); });
}

void ModuleSimulator::stop() {
  Impl& d = *impl_;
  if (d.thread.joinable()) {
    const char byte = 'x';
    (void)!write(d.wakeWrite, &byte, 1);
    d.thread.join();
  }
  d.closeLine();
}

std::string ModuleSimulator::devicePath() const {
  if (!impl_->options.linkPath.empty()) return impl_->options.linkPath;
  return ptyName();
}

std::string ModuleSimulator::ptyName() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->pty ? impl_->pty->slaveName() : std::string();
}

void ModuleSimulator::setFault(const FaultSettings& fault) {
  std::lock_guard lock(impl_->mutex);
  impl_->fault = fault;
  if (impl_->pty) impl_->pty->holdToolOutput(fault.kind == Fault::StalledLine);
}

FaultSettings ModuleSimulator::fault() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->fault;
}

void ModuleSimulator::setModuleTypeWord(uint16_t word) {
  std::lock_guard lock(impl_->mutex);
  impl_->model.setInputRegister(vyn::RegModuleType, word);
}

void ModuleSimulator::setSlaveAddress(uint8_t address) {
  std::lock_guard lock(impl_->mutex);
  impl_->slave = address;
}

LineSettings ModuleSimulator::lineSettings() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->model.lineSettings();
}

void ModuleSimulator::setLineSettings(const LineSettings& line) {
  std::lock_guard lock(impl_->mutex);
  impl_->model.setLineSettings(line);
}

void ModuleSimulator::reset() {
  std::lock_guard lock(impl_->mutex);
  impl_->model.reset();
}

std::vector<LoggedRequest> ModuleSimulator::requests() const {
  std::lock_guard lock(impl_->mutex);
  return {impl_->log.begin(), impl_->log.end()};
}

void ModuleSimulator::clearRequests() {
  std::lock_guard lock(impl_->mutex);
  impl_->log.clear();
}

uint16_t ModuleSimulator::inputRegister(uint16_t number) const {
  std::lock_guard lock(impl_->mutex);
  return impl_->model.inputRegister(number);
}
uint16_t ModuleSimulator::holdingRegister(uint16_t number) const {
  std::lock_guard lock(impl_->mutex);
  return impl_->model.holdingRegister(number);
}
bool ModuleSimulator::coil(uint16_t number) const {
  std::lock_guard lock(impl_->mutex);
  return impl_->model.coil(number);
}
bool ModuleSimulator::discreteInput(uint16_t number) const {
  std::lock_guard lock(impl_->mutex);
  return impl_->model.discreteInput(number);
}
void ModuleSimulator::setInputRegister(uint16_t number, uint16_t value) {
  std::lock_guard lock(impl_->mutex);
  impl_->model.setInputRegister(number, value);
}
void ModuleSimulator::setHoldingRegister(uint16_t number, uint16_t value) {
  std::lock_guard lock(impl_->mutex);
  impl_->model.setHoldingRegister(number, value);
}
void ModuleSimulator::setDiscreteInput(uint16_t number, bool on) {
  std::lock_guard lock(impl_->mutex);
  impl_->model.setDiscreteInput(number, on);
}
void ModuleSimulator::setAnalogStimulus(int channel, double fractionOfRange) {
  std::lock_guard lock(impl_->mutex);
  impl_->model.setStimulus(channel, fractionOfRange);
}

}  // namespace vynsim
