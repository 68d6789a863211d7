/*
 * Registers the classes form's factory by name; no form is built here.
 */
#include "platform/widgets/package.h"
#include "tests/sample/classes_form.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tsample_classesForm", kovra::sample::newClassesForm);
}
