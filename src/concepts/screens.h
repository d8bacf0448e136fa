// The screens of payroll concepts and their groupings.
#pragma once
