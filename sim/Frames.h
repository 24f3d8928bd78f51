#pragma once
// RTU frame helpers of the simulator: reading a request into the request log's
// form, and reshaping an answer for the line faults.
#include <cstdint>
#include <vector>

#include "ModuleSimulator.h"

namespace vynsim {

using Frame = std::vector<uint8_t>;

uint16_t modbusCrc(const uint8_t* data, size_t length);
// Replaces the last two bytes of a frame with the CRC of the rest.
void resealCrc(Frame& frame);

// The exception answer to a request frame; none to a broadcast.
Frame exceptionAnswer(const uint8_t* request, uint8_t exceptionCode);

// A request frame (address, function, data, CRC) as libmodbus accepted it.
LoggedRequest parseRequest(const uint8_t* frame, int length);

// The answer as it leaves the module under a fault that alters its bytes
// (WrongSlave, BadCrc, Truncated, EchoAddress, EchoValue); other faults leave
// the bytes alone.
Frame shapeAnswer(Frame answer, const FaultSettings& fault);

}  // namespace vynsim
