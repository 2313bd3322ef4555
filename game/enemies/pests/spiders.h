// Spiders (kind 10): they hang under ceilings and scuttle to and fro, run
// from rocks thrown near them, drop on a thread when the hero passes below
// and climb back; a hit spider falls, lies dead and fades out.
#pragma once

// One step of the current spider.
void MoveSpider();
