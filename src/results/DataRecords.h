#pragma once
// The result records: everything a results sheet writes to the results
// database about one module under test. A record is a plain container; its
// SaveToDatabase appends it as one row of its module type's table.
#include <cstdint>
#include <string>

#include "results/OneBasedArray.h"

namespace vyn {

class TDataModule_Results;

// Texts are UTF-8. DATE_FLD counts days since 1899-12-30, the time of day as
// the fraction. Calibration words are kept bit for bit: an offset word $8000
// is the int16 value -32768.
class TConfigRecord {
 public:
  virtual ~TConfigRecord() = default;

  // Appends the record as one row of its table; the base saves nothing.
  // On failure it shows "Unable to connect to database!" and answers false.
  virtual bool SaveToDatabase();
  // Resets the identity fields: SERIAL_NO, DATE_FLD, TECHNICIAN, BOARD_REV.
  virtual void Clear();

  // The data module whose table the record is saved to; the data module sets it
  // when it creates its records. Without one a save fails.
  TDataModule_Results* DataModule = nullptr;

  std::string SERIAL_NO;
  double DATE_FLD = 0.0;
  std::string TECHNICIAN;  // never written: always empty
  std::string BOARD_REV;
  std::string FWARE_REV;
  bool DIN_RESULT = false;
  std::string COMMENTS_DIN;
  bool DOT_RESULT = false;
  std::string COMMENTS_DOT;
  bool POT_RESULT = false;
  std::string COMMENTS_POT;
  bool POT_CNT_RESULT = false;
  std::string COMMENTS_POT_CNT;
  OneBasedArray<std::string, 8> PoutTime;
  OneBasedArray<bool, 8> PoutPASS;
  OneBasedArray<bool, 8> PoutCPASS;
};

class TDIOConfigRecord : public TConfigRecord {
 public:
  bool SaveToDatabase() override;

  OneBasedArray<std::string, 4> PinMaxRate;
  OneBasedArray<bool, 4> PinCountPass;
  OneBasedArray<bool, 4> PinRatePass;
};

// One column of a results grid: the stimulus (row 1) and one reading per channel.
struct TTestColumn {
  std::string STIM;
  OneBasedArray<std::string, 8> Reading;

  bool operator==(const TTestColumn&) const = default;
};

class TAnalogConfigRecord : public TConfigRecord {
 public:
  OneBasedArray<TTestColumn, 12> Test;
  std::string ANALOG_CONFIG;
  OneBasedArray<std::string, 8> SCALE;
};

class TAINConfigRecord : public TAnalogConfigRecord {
 public:
  bool SaveToDatabase() override;

  bool SE_VIN_TESTS = false;
  bool SE_VIN_TESTED = false;
  std::string COMMENTS_SE_VIN;
  bool D_VIN_TESTS = false;
  bool D_VIN_TESTED = false;
  std::string COMMENTS_D_VIN;
  bool SE_IIN_TESTS = false;
  bool SE_IIN_TESTED = false;
  std::string COMMENTS_SE_IIN;
  bool D_IIN_TESTS = false;
  bool D_IIN_TESTED = false;
  std::string COMMENTS_D_IIN;
  OneBasedArray<int16_t, 8> VIN_OFFSET;
  OneBasedArray<uint16_t, 8> VIN_SPAN;
  OneBasedArray<int16_t, 8> SE_IIN_OFFSET;
  OneBasedArray<uint16_t, 8> SE_IIN_SPAN;
  OneBasedArray<int16_t, 8> D_IIN_OFFSET;
  OneBasedArray<uint16_t, 8> D_IIN_SPAN;
  bool KDR_SCALING = false;  // never written: always false
};

class TAOTConfigRecord : public TAnalogConfigRecord {
 public:
  bool SaveToDatabase() override;

  bool VOUT_TESTS = false;
  bool VOUT_TESTED = false;
  std::string COMMENTS_VOUT;
  bool IOUT_TESTS = false;
  bool IOUT_TESTED = false;
  std::string COMMENTS_IOUT;
  OneBasedArray<int16_t, 8> VOT_OFFSET;
  OneBasedArray<uint16_t, 8> VOT_SPAN;
  OneBasedArray<int16_t, 8> IOT_OFFSET;
  OneBasedArray<uint16_t, 8> IOT_SPAN;
};

}  // namespace vyn
