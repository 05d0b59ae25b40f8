#pragma once

namespace bistro::customers {

void RegisterCustomersClasses();

}  // namespace bistro::customers
