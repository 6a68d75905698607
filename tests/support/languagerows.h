#ifndef LANGUAGEROWS_H
#define LANGUAGEROWS_H

// A test's rows for the source language and the two longest translations
// ("language": en_US, de_DE, fr_FR), for texts that must show whole.
namespace LanguageRows {

void add();

} // namespace LanguageRows

#endif // LANGUAGEROWS_H
