// Makes the model records reachable from templates: every field and method
// of Value, Tag, Attribute, Model, their collections and Data, by name.
#pragma once

namespace stub {

// Registers the record types with the template engine (once per process).
void RegisterTemplateTypes();

}  // namespace stub
