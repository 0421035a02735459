#pragma once

namespace tamvorin {

/// The host's progress dialog. Until it is opened, showing and closing do nothing.
class Fortschritt {
 public:
  Fortschritt() = default;
  Fortschritt(const Fortschritt&) = delete;
  Fortschritt& operator=(const Fortschritt&) = delete;
  /// Closes a dialog that an exception left open.
  ~Fortschritt();

  void oeffne();
  void zeige(short prozent, const char* beschriftung, const char* meldung) const;
  void schliesse();

 private:
  bool offen_ = false;
};

}  // namespace tamvorin
