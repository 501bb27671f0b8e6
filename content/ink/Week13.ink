# WeekStart mib_w13
# WeekStart family_w13
# Post3134100 rell_w13_vending
# Post3134200 zorbo_w13_capybara
# Vote3130154 beno_w13_vote
# Like3130200 mib_w13_like

// Week 13, 31 October - 6 November 2021: Shrimp Royalty. Halloween falls on Sunday: costumes
// for the council, Mib's two-costume photoshoot and Beno's pumpkin; on Saturday the city shrimp
// tournament. With AtTournament (promised in week 12, put in the planner, or said yes to this
// week) Pim is Wemble's pit crew and Wemble wins the gold shrimp; otherwise he texts the rounds
// from the hall and comes second by two grams. The tournament runs inside the council's thread,
// so the council's last words know how it ended.
INCLUDE globals.ink

VAR Week = 13
VAR Threads = 0
VAR TodoWeek13_F1 = false
VAR TodoWeek13_F2 = false
VAR TodoWeek13_F3 = false
VAR TodoWeek13_Tavo = false
VAR TodoWeek13_Wemble = false
VAR TodoWeek13_Rell = false
VAR TodoWeek13_Dask = false
VAR TodoWeek13_Mib = false
VAR TodoWeek13_Zorbo = false
// Pim's costume idea in the council: 0 undecided, 1 the vending machine, 2 the capybara.
VAR Costume = 0
// Mib draws a crowned shrimp on Wemble's tournament latte.
VAR LatteCrown = false
// Pim filmed the last round for the council instead of holding the rod.
VAR Filmed = false

-> council_w13

// Each friend the player made time for last week is a little closer; the pre-tournament check is
// looking after yourself, and putting the tournament in the planner is a promise to be there.
=== function apply_week_start()
{ TodoWeek13_F2:
    ~ SelfCare += 1
}
{ TodoWeek13_Tavo:
    ~ Aff_Tavo += 1
}
{ TodoWeek13_Wemble:
    ~ Aff_Wemble += 1
    ~ AtTournament = true
}
{ TodoWeek13_Rell:
    ~ Aff_Rell += 1
}
{ TodoWeek13_Dask:
    ~ Aff_Dask += 1
}
{ TodoWeek13_Mib:
    ~ Aff_Mib += 1
}
{ TodoWeek13_Zorbo:
    ~ Aff_Zorbo += 1
}

// ---- Snack Council: the costumes, who comes on Saturday, the tournament, and after (the default flow)
=== council_w13 ===
~ apply_week_start()
-> shortwords_w13 ->
{ ZorboFight != 2:
    halloween is on a sunday this year. the universe wants costumes #Text #41301001 #51301001 #2001007 #None #None #None #2002002
    costume check. i'm going as a civil servant. the scariest thing i know #Text #41301002 #51301002 #2001007 #None #None #None #2002002
- else:
    halloween on a sunday!! costume check everyone~ #Text #41301003 #51301003 #2001006 #None #None #None #2002002
    ZORBO IS GOING AS A CIVIL SERVANT. SHE TOLD ME AT GRANDMA'S. SHE SAYS IT IS THE SCARIEST THING SHE KNOWS #Text #41301004 #51301004 #2001003 #None #None #None #2002002
}
I AM A SHRIMP. I HAVE BEEN A SHIRMP SINCE TUESDAY 🦐 #Text #41301005 #51301005 #2001003 #None #None #None #2002002
SHRIMP* I SLEPT IN IT #Text #41301006 #51301006 #2001003 #None #None #None #2002002
I'm going as a pharmacist. I'm on shift. #Text #41301007 #51301007 #2001004 #None #None #None #2002002
i'm a ghost latte!! a white sheet with foam on the head ☕ #Text #41301008 #51301008 #2001006 #None #None #None #2002002
PIM WHAT ARE YOU #Text #41301009 #51301009 #2001003 #None #None #None #2002002
* the moonwell vending machine. top row juice, bottom row regret #Text #41301101 #51301101 #2001001 #None #None #None #2002002
    ~ Costume = 1
    That machine is my responsibility. So I suppose you are too. #Text #41301010 #51301010 #2001004 #None #None #None #2002002
    CAN I PRESS YOUR BUTTONS. FOR SCIENCE #Text #41301011 #51301011 #2001003 #None #None #None #2002002
* a capybara. orange on the head. full commitment #Text #41301102 #51301102 #2001001 #None #None #None #2002002
    ~ Costume = 2
    { ZorboFight != 2:
        bro. that's my brand. i'm honoured and also suing #Text #41301012 #51301012 #2001007 #None #None #None #2002002
    - else:
        ...a capybara. you know zorbo will see it, right? #Text #41301013 #51301013 #2001006 #None #None #None #2002002
        SHE WILL. I WILL MAKE SURE. SHE IS MY COUSIN, SHE HAS NO CHOICE #Text #41301014 #51301014 #2001003 #None #None #None #2002002
    }
* undecided. whatever fits over a sensor #Text #41301103 #51301103 #2001001 #None #None #None #2002002
    Then nothing sleeveless. Good to know what we're working with. #Text #41301015 #51301015 #2001004 #None #None #None #2002002
    YOU CAN BE MY SECOND SHRIMP. I HAVE A SPARE TAIL #Text #41301016 #51301016 #2001003 #None #None #None #2002002
- café on sunday at 4 for photos!! i made props for everyone, even the ones nobody asked for~ #Text #41301017 #51301017 #2001006 #None #None #None #2002002
OK SATURDAY. THE TOURNAMENT. 6 AM. 40 ANGLERS. 1 GOLD SHRIMP #Text #41301018 #51301018 #2001003 #None #None #None #2002002
{ AtTournament:
    -> council_w13_promised
}
-> council_w13_ask

= council_w13_promised
PIM IS COMING. PIM IS MY PIT CREW. IT IS IN WRITING #Text #41301019 #51301019 #2001003 #None #None #None #2002002
* i'll be there. juice, a stool, emotional support #Text #41301104 #51301104 #2001001 #None #None #None #2002002
    THE THREE PILLARS OF FISHING 💯 #Text #41301020 #51301020 #2001003 #None #None #None #2002002
* you screenshotted a "yes" i sent at 1 a.m. #Text #41301105 #51301105 #2001001 #None #None #None #2002002
    A YES IS A YES. EVEN AT 1 AM. ESPECIALLY AT 1 AM #Text #41301021 #51301021 #2001003 #None #None #None #2002002
- -> council_w13_rest

= council_w13_ask
PIM SAID "WE'LL SEE". I HAVE BEEN SEEING ALL WEEK. WHAT DO YOU SEE #Text #41301022 #51301022 #2001003 #None #None #None #2002002
* fine. i'm coming. someone has to hold the net #Text #41301106 #51301106 #2001001 #None #None #None #2002002
    ~ AtTournament = true
    THE NET IS YOURS. I AM SO HAPPY I DROPPED MY PHONE IN TANK 3 #Text #41301023 #51301023 #2001003 #None #None #None #2002002
    IT IS IN RICE NOW. 150 G. I WEIGHED IT #Text #41301024 #51301024 #2001003 #None #None #None #2002002
* i'll cheer from here. send me every shrimp #Text #41301107 #51301107 #2001001 #None #None #None #2002002
    EVERY SHRIMP. LIVE. YOU WILL BE THERE IN SPIRIT AND IN PHOTOS #Text #41301025 #51301025 #2001003 #None #None #None #2002002
* Leave it on read #OptionHidden #41301108 #51301108 #2001001 #None #None #None #2002002
    READ AT 23:14. I KNOW WHAT READ MEANS. IT MEANS SLEEP WELL 🦐 #Text #41301026 #51301026 #2001003 #None #None #None #2002002
- -> council_w13_rest

= council_w13_rest
My shift ends at seven on Saturday. I'll come straight from the counter with glucose tablets nobody asked for. #Text #41301027 #51301027 #2001004 #None #None #None #2002002
i'll bring lattes for the anglers!! if they're too focused to drink them i'll drink them~ #Text #41301028 #51301028 #2001006 #None #None #None #2002002
-> wemble_w13 ->
{ WembleWon:
    -> council_w13_won
}
-> council_w13_lost

= council_w13_won
CHAMPION!!! the whole hall clapped and one shrimp jumped out of the tank ✨ #Text #41301029 #51301029 #2001006 #None #None #None #2002002
{ LatteCrown:
    i drew a shrimp with a crown on his latte and he won't drink it. he says it's a museum now #Text #41301030 #51301030 #2001006 #None #None #None #2002002
}
{ ZorboFight != 2:
    my cousin. my blood. my shrimp #Text #41301031 #51301031 #2001007 #None #None #None #2002002
}
{ Achievement_ShrimpRoyalty:
    For the record: the winning shrimp was caught by Pim. I was there. I'm a reliable witness. #Text #41301032 #51301032 #2001004 #None #None #None #2002002
- else:
    I've never liked a post in capital letters before. I liked that one. #Text #41301033 #51301033 #2001004 #None #None #None #2002002
}
HALL PARTY TONIGHT. FREE SHRIMP FOR THE COUNCIL. PIM PICKS THE DIPPING SAUCE #Text #41301034 #51301034 #2001003 #None #None #None #2002002
* garlic soy. 3 g a spoon. i counted before you asked #Text #41301109 #51301109 #2001001 #None #None #None #2002002
    YOU COUNTED BEFORE ME. THE STUDENT HAS BECOME THE SHRIMP #Text #41301035 #51301035 #2001003 #None #None #None #2002002
* whatever sauce wins tournaments #Text #41301110 #51301110 #2001001 #None #None #None #2002002
    THAT SAUCE IS CALLED PIM. IT IS NOT ON THE MENU. IT IS ON THE WALL #Text #41301036 #51301036 #2001003 #None #None #None #2002002
* one hour. i'm running on juice and pride #Text #41301111 #51301111 #2001001 #None #None #None #2002002
    One hour. Then I'll take you home on the scooter. The helmet's under the seat, with the juice. #Text #41301037 #51301037 #2001004 #None #None #None #2002002
- -> council_w13_end

= council_w13_lost
SECOND. BY 2 GRAMS. I HAVE THE PHOTO. I WILL NOT LOOK AT THE PHOTO #Text #41301038 #51301038 #2001003 #None #None #None #2002002
second in the whole city!! that's a podium!! 🥺 #Text #41301039 #51301039 #2001006 #None #None #None #2002002
{ ZorboFight != 2:
    the guy who won brought his own stool. pro move. evil move #Text #41301040 #51301040 #2001007 #None #None #None #2002002
}
Two grams is half a sugar cube. You lost by half a sugar cube. Sorry, it's the only unit I have. #Text #41301041 #51301041 #2001004 #None #None #None #2002002
* next year i'm there. front row. holding the net #Text #41301112 #51301112 #2001001 #None #None #None #2002002
    ~ Aff_Wemble += 1
    FRONT ROW. NET. I AM WRITING IT ON THE HALL'S 2022 CALENDAR #Text #41301042 #51301042 #2001003 #None #None #None #2002002
* dinner's on me. somewhere with no shrimp #Text #41301113 #51301113 #2001001 #None #None #None #2002002
    A PLACE WITH NO SHRIMP. I HAVE NEVER BEEN. I AM SCARED. YES #Text #41301043 #51301043 #2001003 #None #None #None #2002002
* Leave it on read #OptionHidden #41301114 #51301114 #2001001 #None #None #None #2002002
    pim's been typing for ten minutes. that's a speech~ #Text #41301044 #51301044 #2001006 #None #None #None #2002002
- -> council_w13_end

= council_w13_end
THE SHRIMP COSTUME IS STILL ON. I THINK IT IS PART OF ME NOW #Text #41301045 #51301045 #2001003 #None #None #None #2002002
~ thread_done(3)
-> END

// ---- Wemble: Saturday's tournament, with Pim at the tank or texted from the hall (a tunnel of
// the council's thread)
=== wemble_w13 ===
{ TodoWeek13_Wemble:
    YOU PUT THE TOURNAMENT IN YOUR PLANNER. IN PEN. DASK SAYS PEN IS LEGALLY BINDING #Text #41302001 #51302001 #2001003 #None #None #None #2001003
}
{ TodoWeek13_F2:
    YOUR KIT BAG: METER, 3 JUICES, SPARE PEN. MY KIT BAG: BAIT, LUCKY TOWEL, 1 JUICE FOR YOU #Text #41302002 #51302002 #2001003 #None #None #None #2001003
}
{ AtTournament:
    -> wemble_w13_hall
}
-> wemble_w13_away

= wemble_w13_hall
5:40 AM. YOU ARE HERE. YOU ARE ACTUALLY HERE 🔥 #Text #41302003 #51302003 #2001003 #None #None #None #2001003
OK LISTEN. 3 ROUNDS. 40 MINUTES EACH. HEAVIEST SHRIMP WINS THE GOLD SHRIMP #Text #41302004 #51302004 #2001003 #None #None #None #2001003
UNCLE IS THE REFEREE. HE SAYS HE IS NEUTRAL. HE IS WEARING MY T-SHIRT #Text #41302005 #51302005 #2001003 #None #None #None #2001003
the hall at six, forty rods, the scoreboard #Image #41302006 #0 #2001003 #ShrimpTournament #None #None #2001003
ROUND 1 DONE. I AM 4TH. MY HANDS ARE SHAKING. IS THIS A LOW. DO I HAVE YOUR PANCREAS NOW #Text #41302007 #51302007 #2001003 #None #None #None #2001003
* that's nerves. my pancreas is mine. eat your rice ball #Text #41302101 #51302101 #2001001 #None #None #None #2001003
    RICE BALL EATEN. 110 G. I WEIGHED IT WITH MY EYES #Text #41302008 #51302008 #2001003 #None #None #None #2001003
* shrimp can smell fear. think about dipping sauce #Text #41302102 #51302102 #2001001 #None #None #None #2001003
    THINKING ABOUT DIPPING SAUCE. HANDS CALM. THIS IS MEDITATION NOW #Text #41302009 #51302009 #2001003 #None #None #None #2001003
* Hand him your spare juice #OptionHidden #41302103 #51302103 #2001001 #None #None #None #2001003
    YOUR JUICE?? YOUR MEDICINE JUICE?? #Text #41302010 #51302010 #2001003 #None #None #None #2001003
    YOU ARE SHOWING ME THREE FINGERS. YOU HAVE THREE. OK. I DRINK. I WILL REPAY YOU IN SHRIMP #Text #41302011 #51302011 #2001003 #None #None #None #2001003
- ROUND 2. 38 G. I AM 2ND. THE MAN WITH HIS OWN STOOL IS 1ST #Text #41302012 #51302012 #2001003 #None #None #None #2001003
MY ARM IS CRAMPING. UNCLE SAYS RULE 7: THE PIT CREW MAY HOLD THE ROD FOR ONE ROUND. NOBODY HAS EVER USED RULE 7 #Text #41302013 #51302013 #2001003 #None #None #None #2001003
* give me the rod #Text #41302104 #51302104 #2001001 #None #None #None #2001003
    -> wemble_w13_rod
* no. it's your shrimp. i'll cheer loud enough for both arms #Text #41302105 #51302105 #2001001 #None #None #None #2001003
    -> wemble_w13_cheer
* Film the last round for the council #OptionHidden #41302106 #51302106 #2001001 #None #None #None #2001003
    ~ Filmed = true
    -> wemble_w13_cheer

= wemble_w13_rod
ROUND 3. PIM HAS THE ROD. I HAVE THE TOWEL. UNCLE HAS SAT DOWN #Text #41302014 #51302014 #2001003 #None #None #None #2001003
PIM. PIM. THE FLOAT. THE FLOAT IS GOING DOWN #Text #41302015 #51302015 #2001003 #None #None #None #2001003
* pull? #Text #41302107 #51302107 #2001001 #None #None #None #2001003
    PULL!!!!! #Text #41302016 #51302016 #2001003 #None #None #None #2001003
* shh. it's thinking #Text #41302108 #51302108 #2001001 #None #None #None #2001003
    IT IS THINKING. I AM NOT BREATHING. UNCLE IS NOT BREATHING #Text #41302017 #51302017 #2001003 #None #None #None #2001003
- 46 GRAMS. FORTY SIX. THE HEAVIEST SHRIMP OF THE DAY #Text #41302018 #51302018 #2001003 #None #None #None #2001003
~ Achievement_ShrimpRoyalty = true
YOU CAUGHT IT. THE TEAM WINS. UNCLE SAYS RULE 7 IS NOW CALLED THE PIM RULE #Text #41302019 #51302019 #2001003 #None #None #None #2001003
-> wemble_w13_won

= wemble_w13_cheer
ROUND 3. YOU YELLED MY NAME SO LOUD THE SHRIMP CAME TO SEE WHO IT WAS #Text #41302020 #51302020 #2001003 #None #None #None #2001003
{ Filmed:
    AND YOU FILMED IT. THE VIDEO HAS 0 SHRIMP AND 100% SCREAMING. THE COUNCIL HAS WATCHED IT 9 TIMES #Text #41302021 #51302021 #2001003 #None #None #None #2001003
}
44 GRAMS. THE STOOL MAN HAD 43. I WON BY ONE GRAM. ONE GRAM IS A TEAR #Text #41302022 #51302022 #2001003 #None #None #None #2001003
-> wemble_w13_won

= wemble_w13_won
~ WembleWon = true
CHAMPION. I AM CRYING. UNCLE IS CRYING. THE SHRIMP IS NOT CRYING #Text #41302023 #51302023 #2001003 #None #None #None #2001003
{ Aff_Wemble >= 4:
    -> wemble_w13_token
}
THE GOLD SHRIMP GOES ON THE WALL OVER TANK 3. NEXT TO UNCLE'S PHOTO FROM 1998 #Text #41302024 #51302024 #2001003 #None #None #None #2001003
* uncle had a perm in 1998, right #Text #41302109 #51302109 #2001001 #None #None #None #2001003
    A PERM AND A MOUSTACHE. THE SHRIMP IS ONLY THE SECOND MOST GOLDEN THING ON THAT WALL #Text #41302025 #51302025 #2001003 #None #None #None #2001003
* frame the rice ball receipt too. it's history #Text #41302110 #51302110 #2001001 #None #None #None #2001003
    THE RECEIPT IS FOR THE LOTTERY. HISTORY CAN WAIT UNTIL THE DRAW ON THE 25TH 💯 #Text #41302026 #51302026 #2001003 #None #None #None #2001003
- ->->

= wemble_w13_token
~ WembleToken_Shrimp = true
THE TROPHY IS A KEYCHAIN. A GOLD SHRIMP. I ALREADY CLIPPED IT TO YOUR KIT BAG. NEXT TO THE JUICE #Text #41302027 #51302027 #2001003 #None #None #None #2001003
the gold shrimp on the zip of Pim's kit bag #Image #41302028 #0 #2001003 #ChampionShrimp #None #None #2001003
* wemble. you won it. it's yours #Text #41302111 #51302111 #2001001 #None #None #None #2001003
    WE WON IT. AND I WANT YOU TO SEE IT EVERY TIME YOU OPEN THE BAG. EVERY TIME #Text #41302029 #51302029 #2001003 #None #None #None #2001003
* it's the best thing in that bag. don't tell the meter #Text #41302112 #51302112 #2001001 #None #None #None #2001003
    THE METER KNOWS. THE METER IS HAPPY FOR US #Text #41302030 #51302030 #2001003 #None #None #None #2001003
- ->->

= wemble_w13_away
5:40 AM. YOU ARE ASLEEP. GOOD. SLEEP IS IMPORTANT. I AM AT THE HALL #Text #41302031 #51302031 #2001003 #None #None #None #2001003
ROUND 1 IN 20 MIN. UNCLE IS THE REFEREE AND ALSO SELLS THE BAIT. CONFLICT OF INTEREST #Text #41302032 #51302032 #2001003 #None #None #None #2001003
* send me a photo every round. remote pit crew reporting #Text #41302113 #51302113 #2001001 #None #None #None #2001003
    REMOTE PIT CREW. I LIKE IT. I WILL PRETEND YOU ARE THE TOWEL #Text #41302033 #51302033 #2001003 #None #None #None #2001003
    the hall at six, forty rods, the scoreboard #Image #41302034 #0 #2001003 #ShrimpTournament #None #None #2001003
* eat something first. you always skip breakfast before big things #Text #41302114 #51302114 #2001001 #None #None #None #2001003
    HOW DO YOU KNOW THAT. OK. RICE BALL. 110 G. THE SCIENTIST EATS #Text #41302035 #51302035 #2001003 #None #None #None #2001003
* Leave it on read #OptionHidden #41302115 #51302115 #2001001 #None #None #None #2001003
    STILL ASLEEP. GOOD. I WILL WIN AND YOU WILL WAKE UP TO IT #Text #41302036 #51302036 #2001003 #None #None #None #2001003
- ROUND 2. 38 G. I AM 2ND. THE MAN IN 1ST BROUGHT HIS OWN STOOL. HIS OWN STOOL #Text #41302037 #51302037 #2001003 #None #None #None #2001003
* a man who brings a stool has a plan. beat the plan #Text #41302116 #51302116 #2001001 #None #None #None #2001003
    I HAVE NO STOOL. I HAVE HEART. AND A BUCKET #Text #41302038 #51302038 #2001003 #None #None #None #2001003
* you're already first in the carb-counting league #Text #41302117 #51302117 #2001001 #None #None #None #2001003
    THAT LEAGUE HAS ONE MEMBER AND IT IS ME. I ACCEPT #Text #41302039 #51302039 #2001003 #None #None #None #2001003
- FINAL. I CAUGHT A 44. THE STOOL MAN CAUGHT A 46 #Text #41302040 #51302040 #2001003 #None #None #None #2001003
SECOND. BY 2 GRAMS. THE GOLD SHRIMP WENT HOME IN THE STOOL MAN'S POCKET #Text #41302041 #51302041 #2001003 #None #None #None #2001003
NEXT YEAR. #Text #41302042 #51302042 #2001003 #None #None #None #2001003
* next year i'm at the tank. in person. with the net #Text #41302118 #51302118 #2001001 #None #None #None #2001003
    ~ Aff_Wemble += 1
    IN PERSON. WITH THE NET. I AM SCREENSHOTTING THIS #Text #41302043 #51302043 #2001003 #None #None #None #2001003
* second in the city. i'm making it a poster #Text #41302119 #51302119 #2001001 #None #None #None #2001003
    A POSTER?? WITH FONTS?? I WILL HANG IT OVER TANK 3 #Text #41302044 #51302044 #2001003 #None #None #None #2001003
* 🦐 #Text #41302120 #51302120 #2001001 #None #None #None #2001003
    THAT IS THE NICEST SHRIMP ANYONE HAS SENT ME TODAY #Text #41302045 #51302045 #2001003 #None #None #None #2001003
- ->->

// ---- Mib: Sunday's two-costume photoshoot at Tidecup, the tournament latte and a thin Halloween
=== mib_w13 ===
{ TodoWeek13_Mib:
    latte art practice was sooo good!! you drew a ghost and i drew the ghost's ghost~ #Text #41303001 #51303001 #2001006 #None #None #None #2001006
}
sunday!! café at 4!! i have a cardboard box, silver tape and capybara ears #Text #41303002 #51303002 #2001006 #None #None #None #2001006
i couldn't decide which costume you'd like so i made both 🥺 #Text #41303003 #51303003 #2001006 #None #None #None #2001006
{ MibMenu:
    and the pumpkin latte is on the no-surprise board already!! 28 g, we counted it twice #Text #41303004 #51303004 #2001006 #None #None #None #2001006
- else:
    also how many carbs is a pumpkin latte?? is pumpkin a vegetable or a dessert?? #Text #41303005 #51303005 #2001006 #None #None #None #2001006
}
* a vegetable that went to dessert school. bring the recipe, we'll count it #Text #41303101 #51303101 #2001001 #None #None #None #2001006
    { MibMenu:
        we already counted it!! but we can count it again?? for fun?? is that fun #Text #41303006 #51303006 #2001006 #None #None #None #2001006
    - else:
        ok!! pumpkin 60 g, milk, one spoon of brown sugar... you're doing the face. the counting face #Text #41303007 #51303007 #2001006 #None #None #None #2001006
    }
* i'll be there at 4. with my own tape. i don't trust yours #Text #41303102 #51303102 #2001001 #None #None #None #2001006
    my tape is fine!! it's just a little... leaky. tape can't leak. mine does #Text #41303008 #51303008 #2001006 #None #None #None #2001006
- ok!! both costumes, both photos!! #Text #41303009 #51303009 #2001006 #None #None #None #2001006
Pim as the vending machine at the corner table #Image #41303010 #0 #2001006 #CostumeVending #None #None #2001006
Pim as a capybara, orange on the head #Image #41303011 #0 #2001006 #CostumeCapybara #None #None #2001006
{
- Costume == 1:
    the box was made for you. literally. i measured your shoulders at the corner table in august~ #Text #41303012 #51303012 #2001006 #None #None #None #2001006
- Costume == 2:
    the capybara though. you didn't even have to act calm. you just were #Text #41303013 #51303013 #2001006 #None #None #None #2001006
}
post one!! or both!! or i'll post them myself and tag you~ #Text #41303014 #51303014 #2001006 #None #None #None #2001006
saturday i'm taking lattes to the hall. what do i draw on wemble's?? #Text #41303015 #51303015 #2001006 #None #None #None #2001006
* a shrimp wearing a crown. obviously #Text #41303103 #51303103 #2001001 #None #None #None #2001006
    ~ LatteCrown = true
    shrimp royalty!! i'm practising tonight. the crown keeps turning into a fork #Text #41303016 #51303016 #2001006 #None #None #None #2001006
* a heart. he'll cry either way #Text #41303104 #51303104 #2001001 #None #None #None #2001006
    a heart!! the only shape my hands never mess up~ #Text #41303017 #51303017 #2001006 #None #None #None #2001006
* a tiny number 2. manage expectations #Text #41303105 #51303105 #2001001 #None #None #None #2001006
    pim!! no!! ...ok it's a little funny. i'm drawing a crown #Text #41303018 #51303018 #2001006 #None #None #None #2001006
    ~ LatteCrown = true
- halloween sunday and i had six customers. four of them were the council #Text #41303019 #51303019 #2001006 #None #None #None #2001006
the other two paid with stimulus vouchers and asked if we sell bubble tea #Text #41303020 #51303020 #2001006 #None #None #None #2001006
rent's due friday. the 5th. i'm fine!! really. it's fine~ #Text #41303021 #51303021 #2001006 #None #None #None #2001006
* put the ghost latte on the feed. people come for photos #Text #41303106 #51303106 #2001001 #None #None #None #2001006
    ok!! with the carbs in the caption, like a real café~ #Text #41303022 #51303022 #2001006 #None #None #None #2001006
* how bad is it. real numbers, mib #Text #41303107 #51303107 #2001001 #None #None #None #2001006
    i showed dask the numbers last week. she said "Noted." in a scary voice #Text #41303023 #51303023 #2001006 #None #None #None #2001006
    two more months. maybe. if november is kind #Text #41303024 #51303024 #2001006 #None #None #None #2001006
* Buy a ten-drink card #OptionHidden #41303108 #51303108 #2001001 #None #None #None #2001006
    pim. no. you don't have to... ok yes. thank you 🥺 #Text #41303025 #51303025 #2001006 #None #None #None #2001006
- the ghost latte is up!! anyone who comes in costume gets the foam free~ #Text #41303026 #51303026 #2001006 #None #None #None #2001006
the cup i made on monday held water for a whole minute. progress!! #Text #41303027 #51303027 #2001006 #None #None #None #2001006
~ thread_done(3)
-> END

// ---- Family: Halloween in Lane 27, Ama's candy bowls and Beno's costume
=== family_w13 ===
{ TodoWeek13_F1:
    pumpkin carved. it's a capybara. ama says it looks like uncle chen #Text #41304001 #51304001 #2001011 #None #None #None #2002001
    🎃 #Text #41304002 #51304002 #2001011 #None #None #None #2002001
- else:
    carved the pumpkin alone. it has a sad face. it's me in exam year #Text #41304003 #51304003 #2001011 #None #None #None #2002001
}
{ TodoWeek13_F3:
    Thank you for the stall in ventry. 40 cans of red beans 12 bags of sugar and one Pim who counts everything period 🙏🌹 #Text #41304004 #51304004 #2001008 #None #None #None #2002001
}
Halloween. Ghost Month ended two months ago and now we invite them back? #Text #41304005 #51304005 #2001010 #None #None #None #2002001
Beno wants to go as a zombie to his class potty. Ama says no zombies in this house only ghosts we know period 🙏🌹 #Text #41304006 #51304006 #2001008 #None #None #None #2002001
mom. party. not potty #Text #41304007 #51304007 #2001011 #None #None #None #2002001
Ama bought candy for the lane children. Yours is in a bowl of its own. #Text #41304008 #51304008 #2001010 #None #None #None #2002001
bruh the bowl of its own is empty. she didn't know what to put in it #Text #41304009 #51304009 #2001011 #None #None #None #2002001
* ama, i can eat candy. i count it first. give me the biggest one #Text #41304101 #51304101 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    Count, then eat. OK. Ama counts with you. Ama can count. #Text #41304010 #51304010 #2001010 #None #None #None #2002001
    she's reading the back of the packet with the magnifying glass already #Text #41304011 #51304011 #2001011 #None #None #None #2002001
* put a juice box in my bowl. it's a costume accessory #Text #41304102 #51304102 #2001001 #None #None #None #2002001
    A juice box. Ama bought twelve. The children get candy. You get the juice and the big bowl. #Text #41304012 #51304012 #2001010 #None #None #None #2002001
* Leave it on read #OptionHidden #41304103 #51304103 #2001001 #None #None #None #2002001
    i put my candy in your bowl. so it's not empty. don't make it weird #Text #41304013 #51304013 #2001011 #None #None #None #2002001
- also bruh design me a costume. you design menus. a costume is a menu for your body #Text #41304014 #51304014 #2001011 #None #None #None #2002001
* go as your exam timetable. the scariest thing in this house #Text #41304104 #51304104 #2001001 #None #None #None #2002001
    bruh. that's so dark. doing it #Text #41304015 #51304015 #2001011 #None #None #None #2002001
    The exam time table is the scariest, Mom's blood pleasure is up just looking period 🙏 #Text #41304016 #51304016 #2001008 #None #None #None #2002001
* go as ama. slippers, the fan, the opinions #Text #41304105 #51304105 #2001001 #None #None #None #2002001
    Ama lends the fan. Not the opinions. Those are Ama's. #Text #41304017 #51304017 #2001010 #None #None #None #2002001
* go as me in august. four blue drinks and a new belt #Text #41304106 #51304106 #2001001 #None #None #None #2002001
    ...are we allowed to joke about that #Text #41304018 #51304018 #2001011 #None #None #None #2002001
    Pim is laughing so it is allowed. Mom is laughing a little too, in the kitchen, whale washing dishes 🙏🌹 #Text #41304019 #51304019 #2001008 #None #None #None #2002001
- { AtTournament:
    Saturday 5:30 a.m., the shrimp hall. The taxi is free for family. Received. #Text #41304020 #51304020 #2001009 #None #None #None #2002001
- else:
    Saturday 4 a.m. I drive Wemble's uncle to the fish market. He tips in shrimp. Received. #Text #41304021 #51304021 #2001009 #None #None #None #2002001
}
Sunday night, home before the ghosts come out. Ours and the foreign ones. #Text #41304022 #51304022 #2001010 #None #None #None #2002001
~ thread_done(3)
-> END

// ---- A word from the friends without a thread this week, warmer after a to-do (a tunnel of the
// council's thread, into rooms no other flow writes to this week)
=== shortwords_w13 ===
{ TodoWeek13_Tavo:
    you came to the costume gig #Text #41305001 #51305001 #2001002 #None #None #None #2001002
    stood at the back and sang the chorus louder than me #Text #41305002 #51305002 #2001002 #None #None #None #2001002
    the drummer went as a drum. he's still in it 🎧 #Text #41305003 #51305003 #2001002 #None #None #None #2001002
- else:
    halloween gig at the pier bar sunday #Text #41305004 #51305004 #2001002 #None #None #None #2001002
    we're going as ourselves but later~ 🌙 #Text #41305005 #51305005 #2001002 #None #None #None #2001002
}
{ TodoWeek13_Rell:
    You helped me paint the pharmacy window. The owner asked why the ghost rabbit is holding a juice box. I said public health. #Text #41306001 #51306001 #2001004 #None #None #None #2001004
- else:
    I painted the pharmacy window for Halloween. A ghost rabbit. The owner says it's off-brand. I left it up. 🐇 #Text #41306002 #51306002 #2001004 #None #None #None #2001004
}
{ TodoWeek13_Dask:
    1. Thank you for bringing dinner to the office on Tuesday. 2. It was 21:40. 3. My father asked who you were. I said "a friend." I did not add "strategically." #Text #41307001 #51307001 #2001005 #None #None #None #2001005
- else:
    Month-end close: three nights until 22:40, two dinners from a vending machine. I understand you better now. #Text #41307002 #51307002 #2001005 #None #None #None #2001005
}
{ ZorboFight == 2:
    { TodoWeek13_Zorbo:
        you came to the haunted claw night. you didn't say anything. i didn't either #Text #41308001 #51308001 #2001007 #None #None #None #2001007
        the ghost machine gave you a pumpkin on the first try. it never gives anyone anything #Text #41308002 #51308002 #2001007 #None #None #None #2001007
    }
- else:
    { TodoWeek13_Zorbo:
        haunted claw night was sick. you won a ghost capybara on the first go #Text #41308003 #51308003 #2001007 #None #None #None #2001007
        rigged. i rigged it. happy halloween bro #Text #41308004 #51308004 #2001007 #None #None #None #2001007
    - else:
        dressing my machines up for halloween. they're scarier than the exam. slightly #Text #41308005 #51308005 #2001007 #None #None #None #2001007
    }
}
->->

// ---- Side flows of the newsfeed: the two costume photos, the costume poll and the ghost latte
=== rell_w13_vending ===
You went as my machine. #Text #41391001 #51391001 #2001004 #None #None #None #2001004
The top row is juice. You got that right. Most people draw it wrong. #Text #41391002 #51391002 #2001004 #None #None #None #2001004
-> END

=== zorbo_w13_capybara ===
{ ZorboFight == 2:
    a capybara waving, and nothing else #Sticker #41392001 #0 #2001007 #Sticker_CapybaraHi #None #None #2001007
- else:
    bro. the orange. you did the orange #Text #41392002 #51392002 #2001007 #None #None #None #2001007
    printing it for the claw shop wall. no i'm not asking #Text #41392003 #51392003 #2001007 #None #None #None #2001007
}
-> END

=== beno_w13_vote ===
bruh you voted "I am the costume" #Text #41393001 #51393001 #2001011 #None #None #None #2001011
you went as tired. we all saw #Text #41393002 #51393002 #2001011 #None #None #None #2001011
-> END

=== mib_w13_like ===
you liked the ghost latte!! two people came in and asked for "the ghost" by name 🥺 #Text #41394001 #51394001 #2001006 #None #None #None #2001006
-> END
