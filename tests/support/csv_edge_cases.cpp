#include "support/csv_edge_cases.hpp"

namespace sb::test {

const std::vector<CsvEdgeCase>& csvEdgeCases() {
    static const std::vector<CsvEdgeCase> cases = {
        {"NumberCellsBecomeNumbers",
         "K,V\na,01\nb,1.5\nc,\nd,10e2\ne,-3\nf, 4 \ng,1.0\nh,3000000000\n",
         {"K=text:a|V=int:1", "K=text:b|V=real:1.5", "K=text:c|V=text:", "K=text:d|V=real:1000",
          "K=text:e|V=int:-3", "K=text:f|V=int:4", "K=text:g|V=real:1", "K=text:h|V=real:3E+09"}},
        {"QuotedGroupedNumberIsOneRealCell", "K,V\ni,\"1,000\"\n", {"K=text:i|V=real:1000"}},
        {"CommaInsideQuotesDoesNotSplit", "K,V,W\nx,\"a, b\",y\n", {"K=text:x|V=text:a, b|W=text:y"}},
        {"DoubledQuotesStayInside", "K,V\nx,\"say \"\"hi\"\"\"\n", {"K=text:x|V=text:say \"\"hi"}},
        {"BackslashesAreRemovedAfterTrimming",
         "K,V\nx,a\\b\ny,\\n\nz,\\\"q\\\"\nw,\"\\\"\n",
         {"K=text:x|V=text:ab", "K=text:y|V=text:n", "K=text:z|V=text:\"q", "K=text:w|V=text:"}},
        {"OddQuoteCountKeepsEarlierCommas", "K,V\na,b\"c,d\n", {"K=text:a,b\"c|V=text:d"}},
        {"CommasBeforeAnUnpairedQuoteJoin", "A,B\na,b,\"c\n\"a,b,c\n",
         {"A=text:a,b,\"c", "A=text:a|B=text:b"}},
        {"BlankLinesAndLeadingCommaAreSkipped", "K,V\n\nx,1\n,skipped\n\n\"\",kept\n",
         {"K=text:x|V=int:1", "K=text:|V=text:kept"}},
        {"LeadingCommaBeforeOddQuotesIsNoSplit", "K,V\n,a\"b\n", {"K=text:,a\"b"}},
        {"QuotesOnlyCells", "A,B\n\"\n\"\"\"\",x\n\",\",y\n",
         {"A=text:", "A=text:|B=text:x", "A=text:,|B=text:y"}},
        {"ShortLinesLackColumnsLongLinesLoseCells", "A,B,C\n1\n1,2\n1,2,3,4\n1,,\n",
         {"A=int:1", "A=int:1|B=int:2", "A=int:1|B=int:2|C=int:3", "A=int:1|B=text:|C=text:"}},
        {"HeaderCellsStandAsWritten", "\"Q\", A,B\\,\"x,y\"\n1,2,3,4\n",
         {"\"Q\"=int:1| A=int:2|B\\=int:3|\"x,y\"=int:4"}},
        {"RepeatedHeaderKeepsLaterValueAtFirstPlace", "A,B,A\n1,2,3\n4,5\n",
         {"A=int:3|B=int:2", "A=int:4|B=int:5"}},
        {"EveryKindOfLineBreak", "A\r\n1\n\r2\n3\r4\r\n\r\n5\n\n\r6\r\r\n7",
         {"A=int:1", "A=int:2", "A=int:3", "A=int:4", "A=int:5", "A=int:6", "A=int:7"}},
        {"LoneCarriageReturnsBreakLines", "A,B\rx,1\ry,2", {"A=text:x|B=int:1", "A=text:y|B=int:2"}},
        {"EmptyText", "", {}},
        {"HeaderOnly", "A,B", {}},
        {"HeaderAndBreakOnly", "A,B\r\n", {}},
        {"ByteOrderMarkIsNotPartOfTheHeader", "\xEF\xBB\xBF" "Lv,Q\n1,하늘\n", {"Lv=int:1|Q=text:하늘"}},
        {"KoreanTextAroundNumbers", "Lv,Q,A\n2,\"사과, 배\",배\n3,  하늘 ,1.25\n",
         {"Lv=int:2|Q=text:사과, 배|A=text:배", "Lv=int:3|Q=text:  하늘 |A=real:1.25"}},
    };
    return cases;
}

}  // namespace sb::test
