// The host's progress dialog, and the setting that forbids it (libkoltutil).
// All texts are NUL-terminated ISO-8859-1.
#pragma once

namespace kolt::koltutil {

class Einstellungen {
 public:
  Einstellungen();
  ~Einstellungen();

  /// True when no dialog may be shown.
  bool basisNoMessageboxes() const;

 private:
  bool ohneDialoge_;
};

}  // namespace kolt::koltutil

void initDialog(const char* text1, const char* text2, const char* text3, const char* text4,
                const char* text5, const char* text6, const char* text7, const char* text8,
                const char* text9, const char* text10, short prozent, short maximum);
void updateDialog(const char* text1, const char* text2, const char* text3, const char* text4,
                  const char* text5, const char* text6, const char* text7, const char* text8,
                  const char* text9, const char* text10, short prozent, short maximum);
void closeDialog();
