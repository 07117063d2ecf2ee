#include <date/DateType.h>
#include <sequence/DateSequence.h>

#include <vector>

int parentDate();
int parentSequence();

int main()
{
    std::vector<DateType> dates {DateType(1, 2, 2000), DateType()};
    mergeSort(dates);
    return dates.front() == DateType() && parentDate() + parentSequence() == 3 ? 0 : 1;
}
