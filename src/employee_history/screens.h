// The screens of teachers' history, salary history and templates.
#pragma once
