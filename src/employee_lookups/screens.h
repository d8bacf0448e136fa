// The screens of the employee look-ups.
#pragma once
